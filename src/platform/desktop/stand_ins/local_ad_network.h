#pragma once

#include "engine/scene/scene_object.h"
#include "platform/ad_network.h"

namespace skidline {

/// Serves test ads from nowhere. It needs no key and takes any unit id.
class LocalAdNetwork : public AdNetwork {
public:
    class FullScreen : public FullScreenFormat {
    public:
        explicit FullScreen(bool paysReward) : isRewarded(paysReward) {}

        // To try how the game takes a bad connection.
        bool failLoads = false;
        bool failDisplays = false;

        void Load(const std::string& unit) override;
        bool IsReady(const std::string&) const override { return state == State::Ready; }
        void Show(const std::string& unit, const std::string& placement,
                  const std::string& customData) override;

    private:
        enum class State { Empty, Loading, Ready };

        bool isRewarded;
        State state = State::Empty;
    };

    /// Along the edge of the screen, in units of which its shorter side has 1080. Scenes keep it clear.
    static constexpr Vec2 kBannerSize{520, 72};

    void SetSdkKey(std::string_view) override {}
    void InitializeSdk() override;
    FullScreen& Rewarded() override { return rewarded; }
    FullScreen& Interstitial() override { return interstitial; }
    BannerFormat& Banner() override { return banner; }

private:
    class Strip : public BannerFormat {
    public:
        void Create(const std::string& unit, Position where) override;
        void SetBackgroundColor(const std::string&, Color color) override { background = color; }
        void Show(const std::string& unit) override;
        void Hide(const std::string& unit) override;

    private:
        Position position = Position::TopCenter;
        Color background;
        Ref<SceneObject> sheet;
    };

    FullScreen rewarded{true};
    FullScreen interstitial{false};
    Strip banner;
};

}  // namespace skidline
