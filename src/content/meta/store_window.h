#pragma once

namespace skidline {

struct MetaScreen;

/// The store's three products, behind the "Store" button.
void AddStore(MetaScreen& screen);

}  // namespace skidline
