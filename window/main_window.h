#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

#include "model/band_panel.h"
#include "model/text_locale.h"

class QLabel;
class QTimer;

namespace ringmark {

class ColorCodeFrame;
class ReadoutGroup;

// The program's one window. It owns the two band panels for its whole life,
// mirrors what they report onto the frames and readout groups, and keeps the
// clock line current.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `clock` is the time source for the clock line (tests pass a fake one).
    explicit MainWindow(Clock clock = &std::chrono::system_clock::now, QWidget* parent = nullptr);
    ~MainWindow() override;

    const BandPanel& Panel(PanelKind kind) const {
        return kind == PanelKind::FourBand ? fourBand_ : fiveBand_;
    }

    // Places the window, title bar and borders included, in the middle of
    // its screen's free area.
    void CenterOnScreen();

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Forwards one panel's reports to the frame and readout group that show it.
    class Mirror : public PanelObserver {
      public:
        Mirror(ColorCodeFrame* frame, ReadoutGroup* group) : frame_(frame), group_(group) {}
        void StripeChanged(int stripe, Rgb color) override;
        void ReadoutChanged(Readout readout, std::string_view text) override;

      private:
        ColorCodeFrame* frame_;
        ReadoutGroup* group_;
    };

    void BuildInfoAndClock();
    void SetTabOrder();
    void RefreshClock();
    void CenterOnceFramed();

    Clock clock_;
    TextLocale locale_;
    BandPanel fourBand_;
    BandPanel fiveBand_;
    // Built after the window's own look is set, so they inherit it once
    // instead of being told of every change.
    ColorCodeFrame* fourBandFrame_ = nullptr;
    ColorCodeFrame* fiveBandFrame_ = nullptr;
    ReadoutGroup* fourBandGroup_ = nullptr;
    ReadoutGroup* fiveBandGroup_ = nullptr;
    Mirror fourBandMirror_{nullptr, nullptr};
    Mirror fiveBandMirror_{nullptr, nullptr};
    QLabel* clockLine_ = nullptr;
    QTimer* timer_ = nullptr;
    std::optional<QPoint> centeredAt_;  // where CenterOnScreen put the frame
    bool framed_ = false;               // the window manager's frame is known
};

}  // namespace ringmark
