/*
 * Edits the width and height of a picture directly in the TOptionsImageImpression given to
 * Initialiser, which has to come first: until then the methods that need the options do nothing. A
 * left click on a read-only edit opens a number entry, whose text goes through ValiderTaille: it
 * is clamped, put in the edit, stored by EnregistrerTaille and passed on to the preview. One unit
 * serves both axes, and changing it converts the stored sizes.
 */
#include "printing/timetables/ui/FrameImpressionEmploiImage.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/base/VclPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "printing/ImpressionOptions.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace frame_imp_emploi_image {

// The bounds exist in pixels only; BornerTaille converts them when the unit is millimetres.
constexpr int32_t PixelsMin = 300, PixelsMax = 1200;
// These values are also the rows of the unit lists, so RemplirUnites has to keep mm first and px
// second.
constexpr int32_t UniteMillimetres = 0, UnitePixels = 1;

} // namespace frame_imp_emploi_image

TFrameImpEmploiImage::TFrameImpEmploiImage(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin) {}

TFrameImpEmploiImage::~TFrameImpEmploiImage() = default;

void TFrameImpEmploiImage::ConstruireControles()
{
    resize(180, 56);
    QxSkinPanel1 = new TQxSkinPanel(this);
    QxSkinPanel1->SetBevelOuter(TBevelCut::bvNone);
    FixerAlignement(QxSkinPanel1, TAlign::alClient);
    const auto ligne = [this](const char* libelle, int32_t y, QLabel*& label, TQxbsSkinEdit*& edit,
                              TQxbsSkinComboBox*& combo) {
        label = new QLabel(QString::fromUtf8(libelle), QxSkinPanel1);
        label->setGeometry(6, y + 2, 60, 15);
        edit = new TQxbsSkinEdit(QxSkinPanel1);
        edit->setGeometry(68, y, 50, 19);
        edit->setText(QStringLiteral("1"));
        // Sizes are typed in the entry that a click opens, never in the edit itself.
        edit->setReadOnly(true);
        edit->installEventFilter(this);
        combo = new TQxbsSkinComboBox(QxSkinPanel1);
        combo->setGeometry(124, y, 48, 19);
        combo->setEditable(false);
        // activated comes from a choice by the user, not from setCurrentIndex, so selecting a row
        // in code does not convert the sizes again.
        connect(combo, &QComboBox::activated, this, [this](int index) { ComboTailleImageChange(index); });
    };
    ligne("Largeur :", 6, LabelTailleImageX, EditTailleImageX, ComboTailleImageX);
    ligne("Hauteur :", 30, LabelTailleImageY, EditTailleImageY, ComboTailleImageY);
}

void TFrameImpEmploiImage::Initialiser(TOptionsImageImpression& options, TQxSkinImpressionPrevi* apercu)
{
    FOptions = &options;
    FApercu = apercu;
    LabelTailleImageX->setText(QStringLiteral("Largeur :"));
    LabelTailleImageY->setText(QStringLiteral("Hauteur :"));
    // The rows have to exist before AfficherTaille selects one by its number.
    RemplirUnites();
    AfficherTaille();
}

void TFrameImpEmploiImage::RemplirUnites()
{
    for (TQxbsSkinComboBox* combo : {ComboTailleImageX, ComboTailleImageY}) {
        combo->Vider();
        combo->addItems({QStringLiteral("mm"), QStringLiteral("px")});
    }
}

void TFrameImpEmploiImage::AfficherTaille()
{
    if (FOptions == nullptr)
        return;
    ComboTailleImageX->setCurrentIndex(FOptions->Unite);
    ComboTailleImageY->setCurrentIndex(FOptions->Unite);
    EditTailleImageX->setText(QString::number(FOptions->TailleX));
    EditTailleImageY->setText(QString::number(FOptions->TailleY));
}

void TFrameImpEmploiImage::EnregistrerTaille()
{
    if (FOptions == nullptr)
        return;
    bool luX = false, luY = false;
    const int32_t x = EditTailleImageX->text().trimmed().toInt(&luX);
    const int32_t y = EditTailleImageY->text().trimmed().toInt(&luY);
    // A text that does not parse keeps the stored size of its own axis and does not hold back the
    // other.
    FOptions->FixerTaille(luX ? x : FOptions->TailleX, luY ? y : FOptions->TailleY);
    AfficherTaille();
}

void TFrameImpEmploiImage::MettreAJourApercu()
{
    if (FOptions == nullptr || FApercu == nullptr)
        return;
    // Works on copies, so the options keep their pixels while the sheet gets millimetres. The last
    // argument of ConvertirTaille tells the axis, true for the height.
    int32_t largeur = FOptions->TailleX, hauteur = FOptions->TailleY;
    if (FOptions->Unite == frame_imp_emploi_image::UnitePixels) {
        largeur = TOptionsImageImpression::ConvertirTaille(largeur, true, false);
        hauteur = TOptionsImageImpression::ConvertirTaille(hauteur, true, true);
    }
    FApercu->SetLargeurPage(largeur);
    FApercu->SetHauteurPage(hauteur);
    FApercu->update();
}

int32_t TFrameImpEmploiImage::BornerTaille(int32_t valeur, bool vertical) const
{
    int32_t mini = frame_imp_emploi_image::PixelsMin, maxi = frame_imp_emploi_image::PixelsMax;
    if (FOptions != nullptr && FOptions->Unite == frame_imp_emploi_image::UniteMillimetres) {
        mini = TOptionsImageImpression::ConvertirTaille(mini, true, vertical);
        maxi = TOptionsImageImpression::ConvertirTaille(maxi, true, vertical);
    }
    // std::clamp needs an upper bound that is not below the lower one, which std::max ensures
    // whatever the conversions return. In pixels, 200 gives 300 and 1500 gives 1200.
    return std::clamp(valeur, mini, std::max(mini, maxi));
}

void TFrameImpEmploiImage::ComboTailleImageChange(int32_t index)
{
    // The unit already in use is left alone, since its sizes would otherwise be converted a second
    // time.
    if (FOptions == nullptr || index < 0 || index == FOptions->Unite)
        return;
    // The new unit is stored first because BornerTaille reads it to choose its bounds; the sizes
    // in the options stay in the old unit until FixerTaille.
    FOptions->Unite = index;
    ComboTailleImageX->setCurrentIndex(index);
    ComboTailleImageY->setCurrentIndex(index);
    const bool versMillimetres = index == frame_imp_emploi_image::UniteMillimetres;
    const int32_t x = BornerTaille(TOptionsImageImpression::ConvertirTaille(FOptions->TailleX, versMillimetres, false), false);
    const int32_t y = BornerTaille(TOptionsImageImpression::ConvertirTaille(FOptions->TailleY, versMillimetres, true), true);
    EditTailleImageX->setText(QString::number(x));
    EditTailleImageY->setText(QString::number(y));
    FOptions->FixerTaille(x, y);
}

bool TFrameImpEmploiImage::ValiderTaille(bool vertical, const QString& texte)
{
    if (FOptions == nullptr)
        return false;
    bool entier = false;
    const int32_t valeur = texte.trimmed().toInt(&entier);
    if (!entier)
        return false;
    (vertical ? EditTailleImageY : EditTailleImageX)->setText(QString::number(BornerTaille(valeur, vertical)));
    // Reads both edits again, so the clamped text has to be in place before: in pixels, an entry
    // of 250 is stored as 300.
    EnregistrerTaille();
    MettreAJourApercu();
    return true;
}

void TFrameImpEmploiImage::EditTailleImage(TQxbsSkinEdit* edit)
{
    if (FOptions == nullptr || (edit != EditTailleImageX && edit != EditTailleImageY))
        return;
    std::string texte = edit->text().toStdString();
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The entry fills a local string; when it returns false, no size is stored and the focus does
    // not move on.
    if (!SaisirNombre(edit, TypeDonnee::Entier, edit->rect(), "####", false, true, false,
                      ToucheValidationRetourTabulation, touche, texte, false))
        return;
    if (!ValiderTaille(edit == EditTailleImageY, QString::fromStdString(texte)))
        return;
    if (touche != TypeToucheDeValidation::tvTabulationAvant)
        return;
    // Tab forward goes from the width to the height and then to the width's unit list, so this
    // call nests once at most.
    if (edit == EditTailleImageX)
        EditTailleImage(EditTailleImageY);
    else
        ComboTailleImageX->setFocus();
}

bool TFrameImpEmploiImage::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // The comparison comes before the cast, which holds for these two edits only. Returning
        // true keeps the release from the edit itself.
        if (objet == EditTailleImageX || objet == EditTailleImageY) {
            EditTailleImage(static_cast<TQxbsSkinEdit*>(objet));
            return true;
        }
    }
    return TQxSkinFrame::eventFilter(objet, e);
}

void TFrameImpEmploiImage::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    // Lays out the panel again by the alClient alignment it was given in ConstruireControles.
    AlignerEnfants(this, rect());
}
