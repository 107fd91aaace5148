// The custom background dialog: the list of the user's own background
// pictures, the "Use your own image" switch, the order (repeat one, repeat
// all, random) and the interval. It is modeless: the application makes it
// when it is first shown, centred from the popup menu; closing it (Escape or
// the close box) only hides it and saves section "Custom Images". The
// slideshow (settings/BackgroundSlideshow.h) and its 200 ms tick belong to
// the slideshow session (ui/SlideshowSession.h), which runs whether the
// dialog exists or not; the dialog mirrors it after every tick. Made without
// a session, the dialog makes and starts one of its own.
#pragma once

#include "settings/BackgroundSlideshow.h"
#include "ui/PlayOrderChecks.h"
#include "ui/SlideshowSession.h"

#include <QDialog>
#include <memory>

class CHoverCheck;
class CPictureButton;
class QLineEdit;
class QScreen;
class QTableWidget;

class CCustomBackgroundDlg : public QDialog {
    Q_OBJECT

public:
    // Control ids of the dialog template.
    static constexpr int kOwnImageId = 1014, kRepeatOneId = PlayOrderChecks::kRepeatOneId,
                         kRepeatAllId = PlayOrderChecks::kRepeatAllId, kRandomId = PlayOrderChecks::kRandomId;
    static constexpr int kListId = 1015, kIntervalId = 1019;
    static constexpr int kAddImageId = 1008, kRemoveImageId = 1011, kRemoveAllId = 1012;
    // Colours of the picture list (0x00BBGGRR): sand background, blue text.
    static constexpr unsigned int kListBackground = 0x82B8CF, kListText = 0xFF0000;

    // Creates the hidden dialog over the application's slideshow session.
    explicit CCustomBackgroundDlg(SlideshowSession& session, QWidget* parent = nullptr);
    // The same over a session of its own, which loads the saved list with
    // textures and starts the slideshow's tick.
    explicit CCustomBackgroundDlg(PictureTextureFunctions textures, QWidget* parent = nullptr);

    // Command 1052: centred on the screen (null: the primary one), shown and raised.
    void ShowCentred(const QScreen* screen = nullptr);
    // Saves the section when it changed since the last load or save; for
    // program end, which may come while the dialog is still shown.
    void SaveAtProgramEnd() { slideshow.SaveIfChanged(); }

    BackgroundSlideshow& Slideshow() { return slideshow; }
    CHoverCheck* Check(int id) const;
    CPictureButton* Button(int id) const;
    QTableWidget* List() const { return list; }
    QLineEdit* IntervalBox() const { return intervalBox; }

    void accept() override; // Enter: nothing
    void reject() override; // Escape and the close box: hide and save

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCustomBackgroundDlg(std::unique_ptr<SlideshowSession> own, SlideshowSession* shared, QWidget* parent);
    void CreateControls();
    void OnInitDialog();

    // Handlers of the controls.
    void OnAddImage();
    void OnRemoveImage();
    void OnRemoveAll();
    void OnOwnImage(bool checked);
    void OnOrder(int order);
    void OnClickList();

    // Redraws the controls from the slideshow's state.
    void UpdateControls();
    void UpdateList();

    std::unique_ptr<SlideshowSession> ownSession; // made without the application's
    SlideshowSession& session;
    BackgroundSlideshow& slideshow;
    CPictureButton* removeAllButton = nullptr;
    CPictureButton* removeImageButton = nullptr;
    CPictureButton* addImageButton = nullptr;
    PlayOrderChecks checks; // "Use your own image" and the three orders
    QTableWidget* list = nullptr;
    QLineEdit* intervalBox = nullptr;
    bool keyMovingSelection = false; // a key press in the list is being handled
};
