#pragma once
// An animated picture on a window: plays a GIF file frame after frame, each frame for
// its own delay, over and over. The window sets its file, its place and its
// visibility and reads its size, like any control:
//
//   Gif89a1 = new AnimatedGif(Picture1, "Gif89a1");
//   Gif89a1->setFileName("AnTherCh0.gif");                 // a name in the program folder
//   Gif89a1->setLeft((Picture1->Width() - Gif89a1->Width()) / 2);
//   Gif89a1->setVisible(true);
//
// The frames follow the program's clock (the event pump's timers), so a test moves
// the animation on in virtual time. It plays only while it is shown on a loaded
// window: hiding it or unloading its window stops it, showing it again starts it
// from its first frame. A file that is missing or cannot be read leaves the control
// empty (0 x 0, nothing drawn), and the window goes on.
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Pictures.h"

namespace plat {

class Timer;

class AnimatedGif : public QWidget, public Control {
public:
    AnimatedGif(QWidget* container, const QString& name);

    // The file as the window named it ("" before any); the picture is looked up in
    // the program folder whatever the case of its name, '\' or '/' as separator.
    QString FileName() const { return fileName_; }
    void setFileName(const QString& name);
    // The picture loaded (null when the file is missing or unreadable).
    Picture picture() const { return picture_; }

    // The frame on show (from 0), and whether the frames are moving on.
    int CurrentFrame() const { return frame_; }
    bool Playing() const;
    // How long frame i stays: its own delay, or 100 ms for a GIF that gives none
    // (or one too short to see, as viewers do).
    int FrameDelay(int i) const;
    void placeAgain(const QRect& tw, double ratio) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void restart();
    void nextFrame();
    QString fileName_;
    Picture picture_;
    int frame_ = 0;
    Timer* timer_;
};

}  // namespace plat
