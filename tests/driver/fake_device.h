/*
 * Answers the platform's questions from plain public fields and keeps a list of what the game asks
 * for, so that a test can change the fields while the game runs and read the lists afterwards.
 */
#pragma once

#include <map>
#include <vector>

#include "platform/device.h"

namespace skidline::test {

/// A device that a test sets up and looks at. It ignores the environment and opens nothing.
class FakeDevice : public Device {
public:
    std::string language = "en";
    Reachability reachability = Reachability::LocalNetwork;
    std::map<std::string, std::string, std::less<>> settings;

    std::vector<std::string> openedUrls;
    std::vector<Orientation> requestedOrientations;

    std::string SystemLanguage() const override { return language; }
    Reachability NetworkReachability() const override { return reachability; }
    std::string ApplicationId() const override { return "org.skidline.test"; }
    // An absent name gives `nullopt`, while one set to an empty text gives that text.
    // `std::less<>` lets the view be looked up without building a string.
    std::optional<std::string> Setting(std::string_view name) const override {
        const auto entry = settings.find(name);
        return entry == settings.end() ? std::nullopt : std::optional(entry->second);
    }
    void KeepScreenAwake() override {}
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void RequestOrientation(Orientation orientation) override {
        requestedOrientations.push_back(orientation);
    }
};

}  // namespace skidline::test
