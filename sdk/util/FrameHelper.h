#pragma once

#include "sdk/util/ScreenLogPrinter.h"

#include <limits>

namespace Orvanta::Util {

/// Frame-rate figures, kept up while a `_Comp` is in a scene.
class FrameHelper {
public:
    class _Comp : public Component {
        ENGINE_TYPE(_Comp, Component)

        void Start() override;
        void Update() override;
        void Average();
        std::string Line() const;

        float _temp = 0;
        double _prevRealtimeSinceStartup = 0;
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        int _avgIndex = 0;
        float _sumFps = 0;
    };

    /// Starts the extremes afresh.
    static void Clear();

    static inline Ref<_Comp> _comp;
    // The component reads these two when it starts.
    static inline bool _useAvg = false;
    static inline int _avgCount = 0;
    /// The average moved by a frame a second or more.
    static inline Event<float> OnChangeFrameAction;
    static inline std::shared_ptr<ScreenLogPrinter::IPrinterHandler> _printer;
    static inline bool Visible = true;

    static inline float FPS = 0;
    static inline float MinFPS = std::numeric_limits<float>::max();
    static inline float MaxFPS = 0;
    static inline float OldAvgFPS = 0;
    static inline float AvgFPS = 0;
    /// From the end of the first full window on.
    static inline bool ValidAvgFPS = false;
};

} // namespace Orvanta::Util

namespace Orvanta {
using Util::FrameHelper;
} // namespace Orvanta
