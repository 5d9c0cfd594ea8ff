#pragma once

#include "sdk/Prelude.h"

#include <array>

namespace Orvanta::Util {

/// Keyed lines of text over the screen, for debugging. Nothing shows until someone sets `_inst`.
class ScreenLogPrinter {
public:
    class IPrinterHandler {
    public:
        virtual ~IPrinterHandler() = default;
        virtual void SetLog(std::string log) = 0;
    };

    class PrinterHandler : public IPrinterHandler {
    public:
        explicit PrinterHandler(std::string key) : Key(std::move(key)) {}
        void SetLog(std::string log) override { Log = std::move(log); }

        const std::string Key;
        std::string Log;
    };

    /// Draws the lines of `_inst`.
    class _Printer : public Component {
        ENGINE_TYPE(_Printer, Component)

        void OnImmediateGui() override;

        static constexpr std::array<Vec2, 4> _shadowOffsets{{{-2, -2}, {-2, 2}, {2, -2}, {2, 2}}};
        static constexpr std::array<Color, 6> _colors{
            Color{1, 0.921569f, 0.015686f, 1}, Color::Cyan, Color::Green, Color::Magenta, Color::White, Color::Blue};
    };

    bool UseDebugLogScreen() const { return _useDebugLogScreen; }

    static inline std::shared_ptr<ScreenLogPrinter> _inst;

    bool _useDebugLogScreen = false;
    int _fontSize = 26;
    /// Fractions of the screen's height.
    float _spacingNormal = 0.03f;
    float _heightNormal = 0.03f;
    std::vector<std::shared_ptr<PrinterHandler>> _handlers;
};

} // namespace Orvanta::Util

namespace Orvanta {
using Util::ScreenLogPrinter;
} // namespace Orvanta
