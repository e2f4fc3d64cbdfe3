#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <QtCore/QString>

#include <cstdint>

class QLabel;
class TOptionsImageImpression;
class TQxSkinImpressionPrevi;
class TQxSkinPanel;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;

// The size of the picture that the HTML generation makes of a page, in millimetres or screen pixels: a
// width and a height, each with its unit list. Every change goes into the picture options, each size held
// between 300 and 1200 pixels (or what they make in millimetres on its axis).
class TFrameImpEmploiImage : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameImpEmploiImage(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameImpEmploiImage() override;

    TQxSkinPanel* QxSkinPanel1 = nullptr;
    QLabel* LabelTailleImageX = nullptr;
    QLabel* LabelTailleImageY = nullptr;
    TQxbsSkinEdit* EditTailleImageX = nullptr;
    TQxbsSkinEdit* EditTailleImageY = nullptr;
    TQxbsSkinComboBox* ComboTailleImageX = nullptr;
    TQxbsSkinComboBox* ComboTailleImageY = nullptr;

    using TQxSkinFrame::Initialiser;
    // Binds the frame to the options and the window's page preview (neither owned) and shows the sizes.
    void Initialiser(TOptionsImageImpression& options, TQxSkinImpressionPrevi* apercu);
    void RemplirUnites();
    void AfficherTaille();
    // The two edits into the options, shown again as stored.
    void EnregistrerTaille();
    // The preview's sheet takes the picture's proportions, in millimetres.
    void MettreAJourApercu();
    // The value held between 300 and 1200 pixels in the options' unit, on the axis (vertical: the height).
    int32_t BornerTaille(int32_t valeur, bool vertical) const;

    // The handler of both unit lists: the sizes converted to the unit chosen.
    void ComboTailleImageChange(int32_t index);
    // The entry over an edit; the next field follows when the entry was left for it.
    void EditTailleImage(TQxbsSkinEdit* edit);
    // An entry's text for the size of one axis; false, nothing changed, when it is not an integer.
    bool ValiderTaille(bool vertical, const QString& texte);

protected:
    void ConstruireControles() override;
    // The panel fills the frame.
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    TOptionsImageImpression* FOptions = nullptr;
    TQxSkinImpressionPrevi* FApercu = nullptr;
};
