// The custom background dialog: the list of the user's own background
// pictures, the "Use your own image" switch, the order (repeat one, repeat
// all, random) and the interval. It is modeless: the aquarium window creates
// it hidden at start-up, which loads the saved list, and shows it centred
// from the popup menu; closing it (Escape or the close box) only hides it
// and saves section "Custom Images". Its 200 ms timer runs the slideshow
// (settings/BackgroundSlideshow.h) whether it is shown or hidden.
#pragma once

#include "settings/BackgroundSlideshow.h"
#include "ui/PlayOrderChecks.h"

#include <QDialog>
#include <QTimer>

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

    // Creates the hidden dialog, loads the saved list with textures and
    // starts the slideshow timer.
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
    void CreateControls();
    void OnInitDialog();

    // Handlers of the controls.
    void OnAddImage();
    void OnRemoveImage();
    void OnRemoveAll();
    void OnOwnImage(bool checked);
    void OnOrder(int order);
    void OnClickList();
    void OnTimer();

    // Redraws the controls from the slideshow's state.
    void UpdateControls();
    void UpdateList();

    BackgroundSlideshow slideshow;
    CPictureButton* removeAllButton = nullptr;
    CPictureButton* removeImageButton = nullptr;
    CPictureButton* addImageButton = nullptr;
    PlayOrderChecks checks; // "Use your own image" and the three orders
    QTableWidget* list = nullptr;
    QLineEdit* intervalBox = nullptr;
    QTimer slideshowTimer;
    bool keyMovingSelection = false; // a key press in the list is being handled
};
