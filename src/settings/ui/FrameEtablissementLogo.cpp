/*
 * Fills the heading page from ParametresLogoCourants and writes the user's changes back through
 * FixerParametresLogoCourants. The order is fixed: the constructor creates the controls,
 * FormCreate attaches the handlers, then Remplir gives the values. Text, font and check box
 * handlers go through AffichageTexte, which reads the whole page, while the size bars and
 * alignment buttons write just their own fields. FRemplissage keeps the filling from being stored,
 * and FRetaillage keeps the two linked bars from answering each other. The preview reads Image1
 * when it paints, so a changed picture or setting shows after an update().
 */
#include "settings/ui/FrameEtablissementLogo.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "settings/ParametresLogo.h"
#include "settings/gfx/LogoEtablissement.h"
#include "settings/ui/GroupesParametres.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cmath>

namespace entete_etablissement {

// A line's style is stored as its position in this table, because StylesLignes takes the index
// chosen in the combo box. Reordering the keys would change the meaning of values already stored.
constexpr const char* ClesStyles[4] = {"FicParametreNormal", "FicParametreItalique", "FicParametreGras",
                                      "FicParametreGrasItalique"};
// TailleMin also turns a combo index into a size and back: size 10 sits at index 10 - 6 = 4, and
// index 4 reads back as 4 + 6 = 10.
constexpr int16_t TailleMin = 6, TailleMax = 14;

// The preview: the heading drawn as the settings stand, the picture shown in the logo box. A double click
// picks another picture; the hand over it says so.
class TApercuEntete : public QWidget {
public:
    TApercuEntete(TFrameEtablissementLogo* cadre, QWidget* parent) : QWidget(parent), FCadre(cadre)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        DessinerEntete(peintre, rect(), false, &FCadre->Image1);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { FCadre->ButtonModifierClick(); }

private:
    TFrameEtablissementLogo* FCadre;
};

// The red-bordered shape around the preview.
class TFormeCadre : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.setPen(Qt::red);
        // A one-pixel pen draws the right and bottom lines just beyond the rectangle. For the 256
        // x 88 shape the rectangle becomes 255 x 87, which puts them on column 255 and row 87, the
        // last ones inside the widget.
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The program stands "Arial" on a family of the same metrics where the system lacks it, so it is offered.
QStringList FamillesPolices()
{
    QStringList familles = QFontDatabase::families();
    if (!familles.contains(QStringLiteral("Arial"), Qt::CaseInsensitive)) {
        familles.append(QStringLiteral("Arial"));
        familles.sort(Qt::CaseInsensitive);
    }
    return familles;
}

} // namespace entete_etablissement

TFrameEtablissementLogo::TFrameEtablissementLogo(QWidget* owner) : TQxSkinFrame(owner)
{
    using namespace entete_etablissement;
    resize(620, 400);
    auto* titre = new QLabel(TexteTraduit("FicParametreEtablissementLogo"), this);
    titre->setObjectName(QStringLiteral("LabelTitre"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    titre->setGeometry(8, 4, 600, 20);

    AffLogoType = new TQxSkinCheckBox(this);
    AffLogoType->setObjectName(QStringLiteral("AffLogoType"));
    AffLogoType->setGeometry(8, 30, 180, 20);
    auto* redimensionner = new QLabel(TexteTraduit("FicParametreRedimensionnerImage"), this);
    redimensionner->setGeometry(8, 56, 180, 18);
    auto* largeur = new QLabel(TexteTraduit("FicParametreTailleHorizontale"), this);
    largeur->setGeometry(8, 78, 70, 18);
    ScrollW = new TQxbsSkinScrollBar(Qt::Horizontal, this);
    ScrollW->setObjectName(QStringLiteral("ScrollW"));
    ScrollW->setGeometry(80, 78, 130, 17);
    auto* hauteur = new QLabel(TexteTraduit("FicParametreTailleVerticale"), this);
    hauteur->setGeometry(8, 100, 70, 18);
    ScrollH = new TQxbsSkinScrollBar(Qt::Horizontal, this);
    ScrollH->setObjectName(QStringLiteral("ScrollH"));
    ScrollH->setGeometry(80, 100, 130, 17);
    for (TQxbsSkinScrollBar* barre : {ScrollW, ScrollH}) {
        barre->setRange(CoteMinimalLogo, 100);
        barre->setValue(CoteMinimalLogo);
    }
    Proportion = new TQxSkinCheckBox(this);
    Proportion->setObjectName(QStringLiteral("Proportion"));
    Proportion->setGeometry(8, 122, 200, 20);
    ButtonModifier = new TQxbsSkinButton(this);
    ButtonModifier->setObjectName(QStringLiteral("ButtonModifier"));
    ButtonModifier->setGeometry(8, 148, 98, 24);
    ButtonSupprimer = new TQxbsSkinButton(this);
    ButtonSupprimer->setObjectName(QStringLiteral("ButtonSupprimer"));
    ButtonSupprimer->setGeometry(112, 148, 98, 24);

    AffTexte = new TQxSkinCheckBox(this);
    AffTexte->setObjectName(QStringLiteral("AffTexte"));
    AffTexte->setGeometry(230, 30, 180, 20);
    AffichageTexteDroite = new TQxSkinRadioButton(this);
    AffichageTexteDroite->setObjectName(QStringLiteral("AffichageTexteDroite"));
    AffichageTexteDroite->setGeometry(420, 30, 190, 20);
    AffichageTexteDessous = new TQxSkinRadioButton(this);
    AffichageTexteDessous->setObjectName(QStringLiteral("AffichageTexteDessous"));
    AffichageTexteDessous->setGeometry(420, 52, 190, 20);
    CBAffichageCadre = new TQxSkinCheckBox(this);
    CBAffichageCadre->setObjectName(QStringLiteral("CBAffichageCadre"));
    CBAffichageCadre->setGeometry(230, 52, 180, 20);

    for (size_t i = 0; i < Lignes.size(); ++i) {
        const int32_t y = 80 + int32_t(i) * 26;
        auto* libelle = new QLabel(TexteTraduit("FicParametreLigne") + QStringLiteral(" %1 :").arg(i + 1), this);
        libelle->setGeometry(230, y + 2, 60, 18);
        Lignes[i] = new QLineEdit(this);
        Lignes[i]->setObjectName(QStringLiteral("Ligne%1").arg(i + 1));
        Lignes[i]->setMaxLength(int(LongueurLigneEntete));
        Lignes[i]->setGeometry(290, y, 150, 22);
        Tailles[i] = new TQxbsSkinComboBox(this);
        Tailles[i]->setObjectName(QStringLiteral("Taille%1").arg(i + 1));
        Tailles[i]->setGeometry(444, y, 44, 22);
        Styles[i] = new TQxbsSkinComboBox(this);
        Styles[i]->setObjectName(QStringLiteral("Style%1").arg(i + 1));
        Styles[i]->setGeometry(492, y, 120, 22);
        for (int16_t t = TailleMin; t <= TailleMax; ++t)
            Tailles[i]->addItem(QString::number(t));
        for (const char* cle : ClesStyles)
            Styles[i]->addItem(TexteTraduit(cle));
    }
    Police1 = new TQxbsSkinComboBox(this);
    Police1->setObjectName(QStringLiteral("Police1"));
    Police1->setGeometry(290, 212, 150, 22);
    Police2 = new TQxbsSkinComboBox(this);
    Police2->setObjectName(QStringLiteral("Police2"));
    Police2->setGeometry(290, 238, 150, 22);
    const QStringList familles = FamillesPolices();
    Police1->addItems(familles);
    Police2->addItems(familles);
    for (size_t i = 0; i < Fonts.size(); ++i) {
        Fonts[i] = new QLabel(this);
        Fonts[i]->setObjectName(QStringLiteral("Font%1").arg(i + 3));
        Fonts[i]->hide();
    }

    Fer_Gauche = new TQxbsSkinButton(this);
    Fer_Gauche->setObjectName(QStringLiteral("Fer_Gauche"));
    Fer_Centrer = new TQxbsSkinButton(this);
    Fer_Centrer->setObjectName(QStringLiteral("Fer_Centrer"));
    Fer_Droit = new TQxbsSkinButton(this);
    Fer_Droit->setObjectName(QStringLiteral("Fer_Droit"));
    int32_t x = 444;
    for (auto [bouton, texte] : {std::pair{Fer_Gauche, "◧"}, std::pair{Fer_Centrer, "◫"}, std::pair{Fer_Droit, "◨"}}) {
        bouton->SetGroupIndex(1);
        bouton->SetCaption(QString::fromUtf8(texte));
        bouton->setGeometry(x, 212, 26, 22);
        x += 28;
    }

    auto* apercu = new QLabel(TexteTraduit("FicParametreApercu"), this);
    apercu->setGeometry(8, 280, 200, 18);
    Cadre = new TFormeCadre(this);
    Cadre->setObjectName(QStringLiteral("Cadre"));
    Cadre->setGeometry(8, 300, 256, 88);
    CadreCanvas = new TApercuEntete(this, Cadre);
    CadreCanvas->setObjectName(QStringLiteral("CadreCanvas"));
    CadreCanvas->setGeometry(2, 2, LargeurEntete, HauteurEntete);

    FormCreate();
}

void TFrameEtablissementLogo::FormCreate()
{
    AffLogoType->SetCaption(TexteTraduit("FicParametreAfficherLogo"));
    Proportion->SetCaption(TexteTraduit("FicParametreGarderProportions"));
    AffTexte->SetCaption(TexteTraduit("FicParametreAfficherTexte"));
    AffichageTexteDroite->SetCaption(TexteTraduit("FicParametreAfficherTexteDroite"));
    AffichageTexteDessous->SetCaption(TexteTraduit("FicParametreAfficherTexteDessous"));
    CBAffichageCadre->SetCaption(TexteTraduit("FicParametreAfficherCadre"));
    ButtonModifier->SetCaption(TexteTraduit("FicParametreModifier"));
    ButtonSupprimer->SetCaption(TexteTraduit("FicParametreSupprimer"));

    const auto changement = [this](QObject*) { AffichageTexte(); };
    for (TQxSkinCheckBox* coche : {AffLogoType, AffTexte, CBAffichageCadre})
        coche->OnClick = changement;
    AffichageTexteDroite->OnClick = changement;
    AffichageTexteDessous->OnClick = changement;
    // The bounds depend on whether proportions are kept, so they come first; DeterminerLesMaximas
    // ends by applying the width again and storing the resulting size. AffichageTexte then stores
    // the check box itself.
    Proportion->OnClick = [this](QObject*) {
        DeterminerLesMaximas();
        AffichageTexte();
    };
    // editingFinished also comes when a field is left unchanged, which AffichageTexte filters
    // through FAffiches. The combo boxes use activated, which follows a user's choice and not a
    // setCurrentIndex made by the code.
    for (size_t i = 0; i < Lignes.size(); ++i) {
        connect(Lignes[i], &QLineEdit::editingFinished, this, [this] { AffichageTexte(); });
        connect(Tailles[i], qOverload<int>(&QComboBox::activated), this, [this] { AffichageTexte(); });
        connect(Styles[i], qOverload<int>(&QComboBox::activated), this, [this] { AffichageTexte(); });
    }
    for (TQxbsSkinComboBox* police : {Police1, Police2})
        connect(police, qOverload<int>(&QComboBox::activated), this, [this] { AffichageTexte(); });
    // valueChanged, unlike activated, also answers setValue and setRange made by the code, hence
    // the FRetaillage test at the head of both handlers.
    connect(ScrollW, &QScrollBar::valueChanged, this, [this] { ScrollWChange(); });
    connect(ScrollH, &QScrollBar::valueChanged, this, [this] { ScrollHChange(); });
    Fer_Gauche->OnClick = [this](QObject*) { Fer_GaucheClick(); };
    Fer_Centrer->OnClick = [this](QObject*) { Fer_CentrerClick(); };
    Fer_Droit->OnClick = [this](QObject*) { Fer_DroitClick(); };
    ButtonModifier->OnClick = [this](QObject*) { ButtonModifierClick(); };
    ButtonSupprimer->OnClick = [this](QObject*) { ButtonSupprimerClick(); };

    Remplir();
}

// `aucune` means that the settings hold no font yet: Arial is then selected, or the first family
// if Arial isn't listed, or nothing in an empty list. MatchFixedString ignores case in both
// searches.
void TFrameEtablissementLogo::ChoisirPolice(TQxbsSkinComboBox* combo, const std::string& nom, bool aucune)
{
    if (aucune) {
        const int32_t arial = combo->findText(QStringLiteral("Arial"), Qt::MatchFixedString);
        combo->setCurrentIndex(arial >= 0 ? arial : (combo->count() > 0 ? 0 : -1));
        return;
    }
    // An unknown name shows no name.
    combo->setCurrentIndex(combo->findText(QString::fromStdString(nom), Qt::MatchFixedString));
}

void TFrameEtablissementLogo::Remplir()
{
    // Held until the controls are filled, because a handler run in between would read a page half
    // old and half new and store it.
    FRemplissage = true;
    const TParametresLogo p = ParametresLogoCourants();
    AffLogoType->SetChecked(p.AfficherLogo);
    Proportion->SetChecked(p.GarderProportions);
    AffTexte->SetChecked(p.AfficherTexte);
    (p.TexteADroite ? AffichageTexteDroite : AffichageTexteDessous)->SetChecked(true);
    (p.TexteADroite ? AffichageTexteDessous : AffichageTexteDroite)->SetChecked(false);
    CBAffichageCadre->SetChecked(p.AfficherCadre);
    for (size_t i = 0; i < Lignes.size(); ++i) {
        Tailles[i]->setCurrentIndex(p.TaillesLignes[i] - entete_etablissement::TailleMin);
        Styles[i]->setCurrentIndex(p.StylesLignes[i]);
        Lignes[i]->setText(QString::fromStdString(p.LignesTexte[i]));
    }
    const bool aucune = p.Police1.empty();
    ChoisirPolice(Police1, p.Police1, aucune);
    ChoisirPolice(Police2, p.Police2, aucune);
    for (QLabel* nom : Fonts)
        nom->setText(Police2->currentText());

    // An empty logo and one whose picture can't be read are treated alike: the built-in picture,
    // proportions kept, the largest height allowed. FRemplissage keeps these values out of the
    // settings. The ratios fall back to 1 to avoid a division by zero.
    if (LogoEtablissementVide() || ImageLogoEtablissement().isNull()) {
        Image1 = ImageLogoParDefaut();
        Proportion->SetChecked(true);
        R = Image1.height() > 0 ? double(Image1.width()) / Image1.height() : 1;
        S = Image1.width() > 0 ? double(Image1.height()) / Image1.width() : 1;
        DeterminerLesMaximas(true);
    } else {
        Image1 = ImageLogoEtablissement();
        R = double(Image1.width()) / Image1.height();
        S = double(Image1.height()) / Image1.width();
        DeterminerLesMaximas();
        // The stored sizes are put back with neither bar recomputing the other. Otherwise, with
        // proportions kept, a 400 x 100 picture stored as 90 x 22 would change: height 22 gives
        // width 22 * 4 = 88.
        FRetaillage = true;
        ScrollW->setValue(p.LargeurLogo);
        ScrollH->setValue(p.HauteurLogo);
        FRetaillage = false;
    }
    AfficherAlignement(p.AlignementTexte);

    // Labels, the border and the preview are left out of the loop. In consultation mode the
    // preview therefore still receives double clicks, which ButtonModifierClick ignores.
    const bool actif = !ModeConsultation();
    for (QWidget* controle : findChildren<QWidget*>())
        if (controle != Cadre && controle != CadreCanvas && qobject_cast<QLabel*>(controle) == nullptr)
            controle->setEnabled(actif);
    FRemplissage = false;
    // Taken from the controls rather than from `p`, because the page can show other values than
    // the settings hold, such as a default font or the built-in picture's size.
    FAffiches = ParametresAffiches();
    CadreCanvas->update();
}

// Starts from the current settings so that fields not read from a control here, the alignment
// among them, keep their value. A size or style box with no selection has index -1, which std::max
// turns into 0: size 6, style 0.
TParametresLogo TFrameEtablissementLogo::ParametresAffiches() const
{
    TParametresLogo p = ParametresLogoCourants();
    p.AfficherLogo = AffLogoType->Checked();
    p.GarderProportions = Proportion->Checked();
    p.AfficherTexte = AffTexte->Checked();
    p.TexteADroite = AffichageTexteDroite->Checked();
    p.AfficherCadre = CBAffichageCadre->Checked();
    p.LargeurLogo = ScrollW->value();
    p.HauteurLogo = ScrollH->value();
    for (size_t i = 0; i < Lignes.size(); ++i) {
        p.LignesTexte[i] = Lignes[i]->text().left(int(LongueurLigneEntete)).toStdString();
        p.TaillesLignes[i] = int16_t(std::max(0, Tailles[i]->currentIndex()) + entete_etablissement::TailleMin);
        p.StylesLignes[i] = int16_t(std::max(0, Styles[i]->currentIndex()));
    }
    p.Police1 = Police1->currentText().left(int(LongueurLigneEntete)).toStdString();
    p.Police2 = Police2->currentText().left(int(LongueurLigneEntete)).toStdString();
    return p;
}

// Stores the page when it differs both from what was last shown and from the settings in force.
// The second test matters after a size bar has moved: its handler has already stored the size, and
// another write would mark the base for nothing.
void TFrameEtablissementLogo::AffichageTexte()
{
    if (FRemplissage || ModeConsultation())
        return;
    const TParametresLogo p = ParametresAffiches();
    for (QLabel* nom : Fonts)
        nom->setText(Police2->currentText());
    // A base that never chose them shows the default picture's size and the first fonts: leaving a field
    // is no change until the user changes what the page shows.
    if (p != FAffiches && p != ParametresLogoCourants()) {
        FixerParametresLogoCourants(p);
        MarquerBaseModifiee();
    }
    FAffiches = p;
    CadreCanvas->update();
}

bool TFrameEtablissementLogo::DeterminerLesMaximas(bool hauteurAuMaximum)
{
    TLimitesLogo limites;
    if (!LimitesLogo(Image1.width(), Image1.height(), Proportion->Checked(), limites))
        return false;
    // setRange pulls a value outside the new bounds back inside and emits valueChanged. The
    // handlers must ignore that, or a size would be computed while one bar has its new range and
    // the other its old one.
    FRetaillage = true;
    ScrollW->setRange(limites.LargeurMin, limites.LargeurMax);
    ScrollH->setRange(limites.HauteurMin, limites.HauteurMax);
    FRetaillage = false;
    // The height pass followed by the width pass can lower the height. If the bounds allow these
    // values, a 100 x 30 picture at height 16 gives width trunc(53.3) = 53, then height
    // trunc(15.9) = 15.
    if (hauteurAuMaximum) {
        // setValue emits nothing when the bar already stands at its maximum, so the handler is
        // also called directly; running it twice gives the same size.
        ScrollH->setValue(ScrollH->maximum());
        ScrollHChange();
    }
    // The width applied again, as its bar does.
    ScrollWChange();
    return true;
}

void TFrameEtablissementLogo::ScrollWChange()
{
    if (FRetaillage)
        return;
    // Setting the other bar emits its valueChanged at once, and its handler would recompute this
    // bar from a truncated value, moving it under the user's hand.
    FRetaillage = true;
    // The product is truncated: a 400 x 100 picture has S = 0.25, so width 90 gives trunc(22.5) =
    // 22. The bar then limits the result to its own range.
    if (Proportion->Checked())
        ScrollH->setValue(int32_t(std::trunc(ScrollW->value() * S)));
    FRetaillage = false;
    // Just the two sizes are written over the current settings, so moving a bar doesn't store the
    // defaults shown elsewhere on the page.
    if (!FRemplissage && !ModeConsultation()) {
        TParametresLogo p = ParametresLogoCourants();
        p.LargeurLogo = ScrollW->value();
        p.HauteurLogo = ScrollH->value();
        if (p != ParametresLogoCourants()) {
            FixerParametresLogoCourants(p);
            MarquerBaseModifiee();
        }
    }
    CadreCanvas->update();
}

// Mirror of ScrollWChange, using R. The two directions need not agree, because both truncate: for
// the same 400 x 100 picture, width 90 gives height 22, while height 22 gives width 88.
void TFrameEtablissementLogo::ScrollHChange()
{
    if (FRetaillage)
        return;
    FRetaillage = true;
    if (Proportion->Checked())
        ScrollW->setValue(int32_t(std::trunc(ScrollH->value() * R)));
    FRetaillage = false;
    if (!FRemplissage && !ModeConsultation()) {
        TParametresLogo p = ParametresLogoCourants();
        p.LargeurLogo = ScrollW->value();
        p.HauteurLogo = ScrollH->value();
        if (p != ParametresLogoCourants()) {
            FixerParametresLogoCourants(p);
            MarquerBaseModifiee();
        }
    }
    CadreCanvas->update();
}

// Codes 0, 1 and 2 press the left, centre and right buttons; another value leaves the three of
// them up.
void TFrameEtablissementLogo::AfficherAlignement(uint8_t alignement)
{
    Fer_Gauche->SetDown(alignement == 0);
    Fer_Centrer->SetDown(alignement == 1);
    Fer_Droit->SetDown(alignement == 2);
}

void TFrameEtablissementLogo::FixerAlignement(uint8_t alignement)
{
    AfficherAlignement(alignement);
    if (ModeConsultation())
        return;
    TParametresLogo p = ParametresLogoCourants();
    if (p.AlignementTexte != alignement) {
        p.AlignementTexte = alignement;
        FixerParametresLogoCourants(p);
        MarquerBaseModifiee();
    }
    CadreCanvas->update();
}

void TFrameEtablissementLogo::Fer_GaucheClick()
{
    FixerAlignement(0);
}

void TFrameEtablissementLogo::Fer_CentrerClick()
{
    FixerAlignement(1);
}

void TFrameEtablissementLogo::Fer_DroitClick()
{
    FixerAlignement(2);
}

// The mode, the picture and the size question are settled before anything is replaced, so a
// refusal leaves the logo, Image1 and the bars as they were. A stream of exactly
// TailleLogoSansQuestion bytes is taken without asking.
bool TFrameEtablissementLogo::PrendreLogo(std::vector<uint8_t> flux, const QImage& image)
{
    if (ModeConsultation())
        return false;
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        AfficherMessage(true, TraduireCle("FicParametreEtablissementLogoIllisible"), "", true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        return false;
    }
    if (flux.size() > TailleLogoSansQuestion &&
        AfficherMessage(true, TraduireCle("FicParametreEtablissementConfirmationTailleLogo"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
        return false;
    ChargerLogo(flux);
    Image1 = image;
    // Both ratios must belong to the new picture before DeterminerLesMaximas runs, since it moves
    // the bars through handlers that multiply by them.
    R = double(image.width()) / image.height();
    S = double(image.height()) / image.width();
    DeterminerLesMaximas(true);
    AffichageTexte();
    // Marked without comparison: the picture itself has changed even when the settings beside it
    // come out identical.
    MarquerBaseModifiee();
    return true;
}

void TFrameEtablissementLogo::ButtonModifierClick()
{
    if (ModeConsultation())
        return;
    QFileDialog dialogue(this, TexteTraduit("FicParametreEtablissementLogoChoix"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilter(TexteTraduit("FicParametreEtablissementLogoFiltre"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    std::vector<uint8_t> flux;
    QImage image;
    if (!LireFichierLogo(dialogue.selectedFiles().front(), flux, image)) {
        AfficherMessage(true, TraduireCle("FicParametreEtablissementLogoIllisible"), "", true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        return;
    }
    PrendreLogo(std::move(flux), image);
}

void TFrameEtablissementLogo::ButtonSupprimerClick()
{
    if (ModeConsultation())
        return;
    // Noted before ViderLogo, since the answer is lost afterwards. Deleting an absent logo doesn't
    // mark the base, though Remplir still runs and fills the page again.
    const bool avait = !LogoEtablissementVide();
    ViderLogo();
    if (avait)
        MarquerBaseModifiee();
    Remplir();
}

void InscrirePageEnteteEtablissement()
{
    InscrireClassePageParametre("TFrameEtablissementLogo", [](QWidget* proprietaire) -> QWidget* {
        return TQxCustomFrame::Creer<TFrameEtablissementLogo>(proprietaire);
    });
}
