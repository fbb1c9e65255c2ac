#pragma once

// The widget kit, from which every screen is a short description. Use it in a scene's or a template's recipe:
//
//     using namespace kit;
//     Window window = AddWindow(AddCanvas("Shop"), "Offer", {.title = "Garage", .size = {900, 640}});
//     AddIcon(window.body, Top(0, 0, 260, 260), "chest_epic");
//     ButtonParts buy = AddPriceButton(window.body, "Buy", Bottom(0, 0, 380, 130), "", "diamond");
//     offer.buyButton = buy;
//     offer.priceText = buy.value;
//
// Later children are drawn over earlier ones. `./run shots` draws a gallery of the widgets and the art.

#include "content/ui/buttons.h"
#include "content/ui/lists.h"
#include "content/ui/meters.h"
#include "content/ui/motion.h"
#include "content/ui/palette.h"
#include "content/ui/pictures.h"
#include "content/ui/place.h"
#include "content/ui/text.h"
#include "content/ui/windows.h"
