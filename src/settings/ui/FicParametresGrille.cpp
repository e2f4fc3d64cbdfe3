#include "settings/ui/FicParametresGrille.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/NetBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/AfficherMessage.h"
#include "grid/FicheAffGrilleZoom.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "settings/NomsJours.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t GrilleLargeurPanneau = 380;
constexpr int32_t GrilleLargeurTexte = 365;
constexpr int32_t GrilleEcart = 15;
constexpr int32_t GrilleResultatOK = 1;
constexpr int32_t GrilleResultatAnnuler = 2;
constexpr int32_t GrilleUniteHeures = 0;
constexpr int32_t GrilleUniteMinutes = 1;
constexpr int32_t GrilleSequencesMaximum = 24;

// The calendar day (1 Sunday) of a grid day 0 to 6.
int32_t GrilleJourCalendrierDeGrille(int32_t jourGrille)
{
    return (InfosBase().PremierJour - 1 + jourGrille) % 7 + 1;
}

// Whole sequences of that length (days) in one day, at most 24.
int32_t GrilleSequencesDansJournee(double duree)
{
    if (duree <= 0)
        return GrilleSequencesMaximum;
    const double minutes = std::round(duree * 1440.0);
    if (minutes <= 0)
        return GrilleSequencesMaximum;
    return static_cast<int32_t>(std::min<double>(GrilleSequencesMaximum, std::floor(1440.0 / minutes)));
}

QString GrilleHeuresMinutes(double jours)
{
    return QString::fromStdString(TOutilDuree::DureeEnHeuresEtMinutes(AffecterDuree(jours)));
}

QLabel* TexteGrille(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur = GrilleLargeurTexte)
{
    auto* label = new QLabel(TexteTraduit(cle), parent);
    label->setWordWrap(true);
    label->setGeometry(x, y, largeur, std::max(16, label->heightForWidth(largeur)));
    return label;
}

TQxSkinPanel* GrillePanneau(QWidget* parent, int32_t y, int32_t hauteur)
{
    auto* panneau = new TQxSkinPanel(parent);
    panneau->setGeometry(10, y, GrilleLargeurPanneau, hauteur);
    return panneau;
}

TQxSkinRadioButton* GrilleRadio(QWidget* parent, const QString& texte, int32_t x, int32_t y, int32_t largeur = 60)
{
    auto* radio = new TQxSkinRadioButton(parent);
    radio->SetCaption(texte);
    radio->setGeometry(x, y, largeur, 18);
    return radio;
}

// Checks one radio of its group without running any handler.
void GrilleCocherSeul(TQxSkinRadioButton* radio)
{
    if (QWidget* parent = radio->parentWidget())
        for (QObject* o : parent->children())
            if (auto* autre = dynamic_cast<TQxSkinRadioButton*>(o); autre != nullptr && autre != radio)
                autre->CocherSansNotification(false);
    radio->CocherSansNotification(true);
}

} // namespace

std::string TexteNombreSequences(int32_t n)
{
    std::string texte = TraduireCleFormat(n <= 1 ? "FicParametresGrilleSequence" : "FicParametresGrilleSequences", {n});
    return n < 10 ? " " + texte : texte;
}

// ---- the day list

TListeJoursOuvres::TListeJoursOuvres(QWidget* parent) : QWidget(parent)
{
    setFixedSize(7 * LargeurColonne, 20);
}

int32_t TListeJoursOuvres::ColonneAuPoint(QPoint point) const
{
    if (!rect().contains(point))
        return -1;
    const int32_t colonne = point.x() / LargeurColonne;
    return colonne < 7 ? colonne : -1;
}

void TListeJoursOuvres::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const TypeInfosBase& infos = InfosBase();
    for (int32_t i = 0; i < 7; ++i) {
        const QRect cellule(i * LargeurColonne, 0, LargeurColonne - 1, height() - 1);
        const bool ouvre = infos.JoursOuvres[size_t(i)];
        peintre.fillRect(cellule, ouvre ? QColor(Qt::yellow) : QColor(Qt::gray));
        peintre.setPen(ouvre ? QColor(Qt::black) : QCouleur(clBtnFace));
        peintre.drawText(cellule, Qt::AlignCenter,
                         QString::fromStdString(NomJourCalendrier(GrilleJourCalendrierDeGrille(i), false)));
    }
}

void TListeJoursOuvres::mousePressEvent(QMouseEvent* e)
{
    const int32_t colonne = ColonneAuPoint(e->position().toPoint());
    // The first day of the week stays as it is.
    if (colonne < 1)
        return;
    bool& jour = InfosBase().JoursOuvres[size_t(colonne)];
    jour = !jour;
    update();
}

// ---- the window

TFicheParametresGrille::TFicheParametresGrille(QWidget* owner, bool conversion)
    : TQxSkinFormArrondie(owner), ModeConversion(conversion)
{
    setObjectName(QStringLiteral("FicheParametresGrille"));
    SetCaption(TexteTraduit(conversion ? "FicParametresGrilleConversion" : "FicParametresGrilleParametrage"));
    QWidget* zone = ZoneClient();
    FEnRemplissage = true;

    // First day.
    TQxSkinPanel* premier = GrillePanneau(zone, GrilleEcart, 50);
    premier->setObjectName(QStringLiteral("PanelPremierJour"));
    TexteGrille(premier, conversion ? "FicParametresGrilleModifierPremierJour" : "FicParametresGrilleChoisirPremierJour", 8, 4);
    CBPremierJour = new TQxbsSkinComboBox(premier);
    CBPremierJour->setGeometry(8, 24, 150, 20);

    // Working days.
    TQxSkinPanel* jours = GrillePanneau(zone, 0, 74);
    jours->setObjectName(QStringLiteral("PanelJoursOuvres"));
    TexteGrille(jours, conversion ? "FicParametresGrilleModifierJoursOuvres" : "FicParametresGrilleChoisirJoursOuvres", 8, 4);
    ListeJoursOuvres = new TListeJoursOuvres(jours);
    ListeJoursOuvres->move(8, 24);
    TexteGrille(jours, "FicParametresGrilleJoursOuvresInfo1", 8, 48);

    // Sequences.
    TQxSkinPanel* sequences = GrillePanneau(zone, 0, 128);
    sequences->setObjectName(QStringLiteral("PanelSequences"));
    TexteGrille(sequences, "FicParametresGrilleModifierSequences", 8, 4);
    TexteGrille(sequences, "FicParametresGrilleDureeSequence", 8, 26, 170);
    EditDureeSequence = new TQxbsSkinNumericEdit(sequences);
    EditDureeSequence->setGeometry(180, 24, 50, 20);
    ComboUniteDuree = new TQxbsSkinComboBox(sequences);
    ComboUniteDuree->setGeometry(236, 24, 100, 20);
    ComboUniteDuree->addItem(TexteTraduit("WinConstHeuresM"));
    ComboUniteDuree->addItem(TexteTraduit("WinConstMinutesM"));
    TexteGrille(sequences, "FicParametresGrilleNombreSequence", 8, 50, 170);
    CBSequences = new TQxbsSkinComboBox(sequences);
    CBSequences->setGeometry(180, 48, 156, 20);
    TexteGrille(sequences, "FicParametresGrilleDureeTotaleJournee", 8, 74, 170);
    LabelCalculDureeTotale = new QLabel(sequences);
    LabelCalculDureeTotale->setGeometry(180, 74, 150, 16);
    TexteGrille(sequences, "FicParametresGrilleSequencesInfo1", 8, 94);

    // Steps.
    TQxSkinPanel* pas = GrillePanneau(zone, 0, 96);
    pas->setObjectName(QStringLiteral("PanelPasHoraire"));
    TexteGrille(pas, "FicParametresGrilleModifierPasHoraire", 8, 4);
    TexteGrille(pas, "FicParametresGrilleNombrePasHoraire", 8, 26, 120);
    RBUnePlace = GrilleRadio(pas, TexteTraduit("WinConstAucun"), 130, 24, 70);
    RB2Places = GrilleRadio(pas, QStringLiteral("2"), 200, 24, 40);
    RB4Places = GrilleRadio(pas, QStringLiteral("4"), 245, 24, 40);
    RB6Places = GrilleRadio(pas, QStringLiteral("6"), 290, 24, 40);
    TexteGrille(pas, "FicParametresGrilleDureePasHoraire", 8, 50, 170);
    LabelCalculDureePasHoraire = new QLabel(pas);
    LabelCalculDureePasHoraire->setGeometry(180, 50, 150, 16);
    TexteGrille(pas, "FicParametresGrillePasHoraireInfo1", 8, 72);

    // Conversion: sequences added or removed at the start and at the end of the day.
    const auto bornes = [&](const char* cle, TQxSkinRadioButton*& ajouter, TQxSkinRadioButton*& enlever,
                            TQxbsSkinComboBox*& combo) {
        TQxSkinPanel* p = GrillePanneau(zone, 0, 30);
        ajouter = GrilleRadio(p, TexteTraduit("FicParametresGrilleAjouter"), 8, 6, 80);
        enlever = GrilleRadio(p, TexteTraduit("FicParametresGrilleEnlever"), 90, 6, 80);
        combo = new TQxbsSkinComboBox(p);
        combo->setGeometry(175, 5, 50, 20);
        TexteGrille(p, cle, 232, 8, 140);
        return p;
    };
    PanelSequencesDebut = bornes("FicParametresGrilleEnDebutJournee", RBAjouterDebut, RBEnleverDebut, CBSequencesDebut);
    PanelSequencesFin = bornes("FicParametresGrilleEnFinJournee", RBAjouterFin, RBEnleverFin, CBSequencesFin);

    OKBtn = new TQxbsSkinButton(zone);
    OKBtn->SetCaption(TexteTraduit("FicParametresGrilleValider"));
    DonnerRoleDialogue(*OKBtn, TBoutonDialogue::Valider);
    CancelBtn = new TQxbsSkinButton(zone);
    CancelBtn->SetCaption(TexteTraduit("FicParametresGrilleAnnuler"));
    DonnerRoleDialogue(*CancelBtn, TBoutonDialogue::Abandonner);
    CancelBtn->OnClick = [this](QObject*) { reject(); };
    OKBtn->OnClick = [this](QObject*) { OKBtnClick(); };

    // FormCreate.
    TypeInfosBase& infos = InfosBase();
    RemplirPremierJour();
    NombreSequencesInitial = infos.NombreHeuresParJour;
    ComboUniteDuree->setCurrentIndex(GrilleUniteMinutes);
    ComboUniteDureeChange();
    EditDureeSequence->SetValue(std::round(infos.DureeHeure * 1440.0));
    AppliquerMaximum();
    FEnRemplissage = false;
    EditDureeSequenceChange();
    if (CBSequences->count() > 0)
        CBSequences->setCurrentIndex(std::clamp(NombreSequencesInitial - 2, 0, CBSequences->count() - 1));
    switch (infos.NombrePlacesParHeure) {
    case 1: GrilleCocherSeul(RBUnePlace); break;
    case 2: GrilleCocherSeul(RB2Places); break;
    case 4: GrilleCocherSeul(RB4Places); break;
    default: GrilleCocherSeul(RB6Places); break;
    }
    EditDureeSequenceChange();

    QObject::connect(CBPremierJour, &QComboBox::activated, this, [this](int index) { CBPremierJourChange(index); });
    QObject::connect(ComboUniteDuree, &QComboBox::currentIndexChanged, this, [this](int) { ComboUniteDureeChange(); });
    QObject::connect(EditDureeSequence, &QLineEdit::textChanged, this, [this](const QString&) {
        EditDureeSequenceChange();
    });
    QObject::connect(CBSequences, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FEnRemplissage)
            AfficherDureeJournee();
    });
    for (TQxSkinRadioButton* radio : {RBUnePlace, RB2Places, RB4Places, RB6Places})
        radio->OnClick = [this](QObject*) { AfficherDureePasHoraire(); };
    EditDureeSequence->OnAutoCorrectionMinMax = [this](QObject*) {
        AfficherMessage(true,
                        TraduireCleFormat("FicParametresGrilleMinMax", {static_cast<int32_t>(EditDureeSequence->MinValue),
                                                                       static_cast<int32_t>(EditDureeSequence->MaxValue)}),
                        "", true, 0, BoutonsMessage::OK, 3);
    };
    QObject::connect(CBSequencesDebut, &QComboBox::activated, this, [this](int index) {
        FixerSequencesDebut(CBSequencesDebut->itemData(index).toInt());
    });
    QObject::connect(CBSequencesFin, &QComboBox::activated, this, [this](int index) {
        FixerSequencesFin(CBSequencesFin->itemData(index).toInt());
    });
    RBAjouterDebut->OnClick = RBEnleverDebut->OnClick = [this](QObject*) { OnRBAjouterEnleverDebutClick(); };
    RBAjouterFin->OnClick = RBEnleverFin->OnClick = [this](QObject*) { OnRBAjouterEnleverFinClick(); };
    Disposer();
}

TFicheParametresGrille::~TFicheParametresGrille() = default;

void TFicheParametresGrille::Disposer()
{
    PanelSequencesDebut->setVisible(ModeConversion);
    PanelSequencesFin->setVisible(ModeConversion);
    if (ModeConversion) {
        CBSequences->setEnabled(false);
        GrilleCocherSeul(RBAjouterDebut);
        GrilleCocherSeul(RBAjouterFin);
        RemplirSequencesDebut();
        RemplirSequencesFin();
    }
    int32_t y = GrilleEcart;
    for (QWidget* panneau : {CBPremierJour->parentWidget(), ListeJoursOuvres->parentWidget(), CBSequences->parentWidget()}) {
        panneau->move(10, y);
        y += panneau->height() + GrilleEcart;
    }
    if (ModeConversion)
        for (QWidget* panneau : {static_cast<QWidget*>(PanelSequencesDebut), static_cast<QWidget*>(PanelSequencesFin)}) {
            panneau->move(10, y);
            y += panneau->height() + GrilleEcart;
        }
    QWidget* pas = RB2Places->parentWidget();
    pas->move(10, y);
    y += pas->height() + 19;
    CancelBtn->setGeometry(10 + GrilleLargeurPanneau - 90, y, 90, 25);
    OKBtn->setGeometry(10 + GrilleLargeurPanneau - 190, y, 90, 25);
    SetClientWidth(GrilleLargeurPanneau + 20);
    SetClientHeight(y + 25 + GrilleEcart);
}

void TFicheParametresGrille::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    Disposer();
}

int32_t TFicheParametresGrille::Valeur() const
{
    bool lu = false;
    const int32_t valeur = EditDureeSequence->text().trimmed().toInt(&lu);
    return lu ? valeur : 0;
}

double TFicheParametresGrille::DureeSequence() const
{
    return Valeur() / (UniteDuree == GrilleUniteHeures ? 24.0 : 1440.0);
}

int32_t TFicheParametresGrille::NombreSequences() const
{
    if (!ModeConversion)
        return CBSequences->currentIndex() + 2;
    const auto sens = [](TQxSkinRadioButton* ajouter, TQxSkinRadioButton* enlever) {
        return ajouter->Checked() ? 1 : enlever->Checked() ? -1 : 0;
    };
    return NombreSequencesInitial + sens(RBAjouterDebut, RBEnleverDebut) * SequencesDebut +
           sens(RBAjouterFin, RBEnleverFin) * SequencesFin;
}

int32_t TFicheParametresGrille::PlacesParSequence() const
{
    if (RB6Places->Checked())
        return 6;
    if (RB4Places->Checked())
        return 4;
    if (RB2Places->Checked())
        return 2;
    return 1;
}

void TFicheParametresGrille::RemplirPremierJour()
{
    CBPremierJour->clear();
    for (int32_t i = 0; i < 7; ++i)
        CBPremierJour->addItem(QString::fromStdString(NomJourCalendrier(GrilleJourCalendrierDeGrille(i), true)));
    CBPremierJour->setCurrentIndex(0);
}

void TFicheParametresGrille::CBPremierJourChange(int32_t index)
{
    if (index < 0 || index > 6)
        return;
    InfosBase().PremierJour = GrilleJourCalendrierDeGrille(index);
    RemplirPremierJour();
    ListeJoursOuvres->update();
}

void TFicheParametresGrille::ComboUniteDureeChange()
{
    const int32_t unite = ComboUniteDuree->currentIndex();
    if (unite == UniteDuree || unite < 0)
        return;
    UniteDuree = unite;
    const int32_t valeur = Valeur();
    EditDureeSequence->MinValue = 0;
    EditDureeSequence->MaxValue = 0;
    if (unite == GrilleUniteHeures) {
        // Minutes to whole hours, half up.
        const int32_t heures = static_cast<int32_t>(std::floor(valeur / 60.0 + 0.5));
        EditDureeSequence->MinValue = 1;
        EditDureeSequence->SetValue(std::max(1, heures));
    } else {
        const int32_t minutes = valeur * 60;
        EditDureeSequence->MinValue = 30;
        EditDureeSequence->SetValue(minutes > 30 ? minutes : 30);
    }
    AppliquerMaximum();
}

void TFicheParametresGrille::AppliquerMaximum()
{
    const bool heures = UniteDuree == GrilleUniteHeures;
    if (ModeConversion) {
        const int32_t n = std::max(1, NombreSequences());
        EditDureeSequence->MaxValue = std::nearbyint((heures ? 24.0 : 1440.0) / n);
    } else {
        EditDureeSequence->MaxValue = heures ? 12 : 720;
    }
}

void TFicheParametresGrille::EditDureeSequenceChange()
{
    if (FEnRemplissage || Valeur() < EditDureeSequence->MinValue)
        return;
    const double duree = DureeSequence();
    const int32_t courant = NombreSequences();
    NombreSequencesMax = GrilleSequencesDansJournee(duree);
    FEnRemplissage = true;
    CBSequences->clear();
    for (int32_t n = 2; n <= NombreSequencesMax; ++n)
        CBSequences->addItem(QString::fromStdString(TexteNombreSequences(n)));
    if (CBSequences->count() > 0)
        CBSequences->setCurrentIndex(courant - 2 >= 0 && courant - 2 < CBSequences->count() ? courant - 2
                                                                                           : CBSequences->count() - 1);
    FEnRemplissage = false;
    AfficherDureeJournee();

    const int32_t minutes = static_cast<int32_t>(std::round(duree * 1440.0));
    RB2Places->setEnabled(minutes % 2 == 0);
    RB4Places->setEnabled(minutes % 4 == 0);
    RB6Places->setEnabled(minutes % 6 == 0);
    for (TQxSkinRadioButton* radio : {RB2Places, RB4Places, RB6Places})
        if (radio->Checked() && !radio->isEnabled())
            GrilleCocherSeul(RBUnePlace);
    AfficherDureePasHoraire();
    if (ModeConversion) {
        RemplirSequencesDebut();
        RemplirSequencesFin();
    }
}

void TFicheParametresGrille::AfficherDureeJournee()
{
    LabelCalculDureeTotale->setText(GrilleHeuresMinutes(DureeSequence() * NombreSequences()));
}

void TFicheParametresGrille::AfficherDureePasHoraire()
{
    LabelCalculDureePasHoraire->setText(GrilleHeuresMinutes(DureeSequence() / PlacesParSequence()));
}

void TFicheParametresGrille::RemplirBornes(TQxbsSkinComboBox* combo, bool ajouter, bool autreEnleve, int32_t autre,
                                           int32_t choisi)
{
    const auto signe = [](TQxSkinRadioButton* a, TQxSkinRadioButton* e) { return a->Checked() ? 1 : e->Checked() ? -1 : 0; };
    const int32_t e = combo == CBSequencesDebut ? signe(RBAjouterFin, RBEnleverFin) : signe(RBAjouterDebut, RBEnleverDebut);
    int32_t bas = 0;
    int32_t haut = 0;
    if (ajouter) {
        haut = NombreSequencesMax - NombreSequencesInitial - e * autre;
    } else {
        haut = NombreSequencesInitial + e * autre - 2;
        bas = autreEnleve ? 0 : std::max(0, autre + NombreSequencesInitial - NombreSequencesMax);
    }
    haut = std::max(0, haut);
    combo->clear();
    for (int32_t n = bas; n <= haut; ++n)
        combo->addItem(QString::number(n), n);
    combo->setCurrentIndex(combo->findData(choisi));
}

void TFicheParametresGrille::RemplirSequencesDebut()
{
    RemplirBornes(CBSequencesDebut, RBAjouterDebut->Checked(), RBEnleverFin->Checked(), SequencesFin, SequencesDebut);
}

void TFicheParametresGrille::RemplirSequencesFin()
{
    RemplirBornes(CBSequencesFin, RBAjouterFin->Checked(), RBEnleverDebut->Checked(), SequencesDebut, SequencesFin);
}

void TFicheParametresGrille::FixerSequencesDebut(int32_t nombre)
{
    SequencesDebut = nombre;
    const int32_t n = NombreSequences();
    if (n > NombreSequencesMax || n < 2)
        SequencesDebut = 0;
    CBSequencesDebut->setCurrentIndex(CBSequencesDebut->findData(SequencesDebut));
    FEnRemplissage = true;
    if (CBSequences->count() > 0)
        CBSequences->setCurrentIndex(std::clamp(NombreSequences() - 2, 0, CBSequences->count() - 1));
    FEnRemplissage = false;
    RemplirSequencesFin();
    AfficherDureeJournee();
    AppliquerMaximum();
}

void TFicheParametresGrille::FixerSequencesFin(int32_t nombre)
{
    SequencesFin = nombre;
    const int32_t n = NombreSequences();
    if (n > NombreSequencesMax || n < 2)
        SequencesFin = 0;
    CBSequencesFin->setCurrentIndex(CBSequencesFin->findData(SequencesFin));
    FEnRemplissage = true;
    if (CBSequences->count() > 0)
        CBSequences->setCurrentIndex(std::clamp(NombreSequences() - 2, 0, CBSequences->count() - 1));
    FEnRemplissage = false;
    RemplirSequencesDebut();
    AfficherDureeJournee();
    AppliquerMaximum();
}

bool TFicheParametresGrille::AjoutPossible(bool debut)
{
    const int32_t d = NombreSequences();
    std::string message;
    if (d > GrilleSequencesDansJournee(DureeSequence()) && d <= GrilleSequencesMaximum)
        message = TraduireCle("FicheParametresGrilleDureeSequenceTropGrande");
    else if (d > GrilleSequencesMaximum)
        message = TraduireCleFormat("FicheParametresGrilleNombreMaximumSequenceAtteint", {GrilleSequencesMaximum});
    if (message.empty())
        return true;
    AfficherMessage(true, message,
                    TraduireCleFormat("FicheParametresGrilleAjoutSequenceImpossible", {debut ? SequencesDebut : SequencesFin}),
                    true, 0, BoutonsMessage::OK, 3);
    return false;
}

void TFicheParametresGrille::OnRBAjouterEnleverDebutClick()
{
    if (RBEnleverDebut->Checked() || AjoutPossible(true)) {
        FixerSequencesDebut(SequencesDebut);
        RemplirSequencesDebut();
        AfficherDureeJournee();
        AppliquerMaximum();
    } else {
        GrilleCocherSeul(RBEnleverDebut);
    }
}

void TFicheParametresGrille::OnRBAjouterEnleverFinClick()
{
    if (RBEnleverFin->Checked() || AjoutPossible(false)) {
        FixerSequencesFin(SequencesFin);
        RemplirSequencesFin();
        AfficherDureeJournee();
        AppliquerMaximum();
    } else {
        GrilleCocherSeul(RBEnleverFin);
    }
}

void TFicheParametresGrille::OKBtnClick()
{
    setEnabled(false);
    TypeInfosBase& infos = InfosBase();
    infos.NombrePlacesParHeure = PlacesParSequence();
    if (CBSequences->currentIndex() >= 0)
        infos.NombreHeuresParJour = NombreSequences();
    infos.DureeHeure = DureeSequence();
    infos.NombreJours = static_cast<int32_t>(std::count(infos.JoursOuvres.begin(), infos.JoursOuvres.end(), true));
    if (infos.NombreJours == 0) {
        AfficherMessage(true, TraduireCle("FicParametresGrilleAuMoinsJourOuvre"), "", true, 0, BoutonsMessage::OK, 0);
        setEnabled(true);
        return;
    }
    CalculerDimensionsGrille(infos);
    TDemandeNouvelleBase creation;
    if (ModeConversion) {
        creation.Enregistrer = false;
        creation.NomExclu = NomSource;
    }
    if (!NouvelleBase(RecreerToutesLesTables, creation)) {
        setEnabled(true);
        return;
    }
    QApplication::processEvents();
    setEnabled(true);
    done(GrilleResultatOK);
}

void TFicheParametresGrille::reject()
{
    done(GrilleResultatAnnuler);
    if (const auto& annuler = CrochetsDesFenetresParametres().AnnulerConstructionGEP)
        annuler();
}

bool ParametrerGrille(bool conversion, int32_t* decalageDebut, const std::string& nomSource)
{
    CrochetsFenetresParametres& crochets = CrochetsDesFenetresParametres();
    if (!conversion) {
        if (crochets.ReinitialiserNouvelleBase)
            crochets.ReinitialiserNouvelleBase();
        if (crochets.ReinitialiserSemainesImpressions)
            crochets.ReinitialiserSemainesImpressions();
        InfosBase().NombreHeuresParJour = 10;
        InfosBase().NombrePlacesParHeure = 2;
    }
    bool resultat = false;
    bool valide = false;
    {
        auto fiche = std::make_unique<TFicheParametresGrille>(QApplication::activeWindow(), conversion);
        fiche->NomSource = nomSource;
        if (crochets.SkinFiches)
            if (TQxbsSkinData* skin = crochets.SkinFiches())
                fiche->SetQxSkinData(skin);
        valide = fiche->AfficherModal() == GrilleResultatOK;
        resultat = valide;
        if (conversion && resultat && decalageDebut != nullptr)
            *decalageDebut = fiche->RBEnleverDebut->Checked() ? -fiche->SequencesDebut : fiche->SequencesDebut;
    }
    if (resultat && GrilleZoomAffichee())
        if (TFicheAffGrilleZoom* zoom = FicheAffGrilleZoom())
            zoom->DisposerGrilles();
    if (valide && !conversion)
        OuvrirParametres(true, "ETAB", "IDENT");
    return resultat;
}
