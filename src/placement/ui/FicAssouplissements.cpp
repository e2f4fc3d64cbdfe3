/*
 * Builds the panel where the timetable manager chooses between respecting the constraints and
 * relaxing them, and edits the set of relaxations held by ContextePlacement().Assouplissements.
 * Construire makes the widgets, then ConstruireLignes fills FLignes, whose index is the row number
 * in the list and the key by which the other methods find a relaxation. The handlers write
 * straight into the shared set, and ActualiserAffichage reads that set back into the radio
 * buttons, the choosers and the panel under the list. The row texts are painted from the choosers,
 * so these must be filled before a repaint. FRemplissage is up while code fills the choosers, so
 * that their change signals do not write into the set.
 */
#include "placement/ui/FicAssouplissements.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/forms/QxFormArrondie.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "placement/ui/FicAssouplissementParMatiere.h"
#include "settings/InfosBase.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Kinds as plain numbers, not bits: a relaxation's Genres() is a set, and a kind goes through
// GenreDansEnsemble before it is tested against it.
constexpr uint8_t GenreProfAssoup = 0, GenreClasseAssoup = 2;
constexpr int32_t LargeurAssoup = 360, HauteurListeAssoup = 180, HauteurPanneauAssoup = 96;

int32_t PlacesParHeureAssoup()
{
    // Never below 1: the number divides in the rounding of AfficherParametres and multiplies the
    // points in RemplirParametre, where 0 would give every item the same value.
    return std::max(InfosBase().NombrePlacesParHeure, 1);
}

// The values a parameter offers: durations from its minimum in places to its maximum in hours, points of an
// hour's places each, or the counts themselves.
void RemplirParametre(TQxbsSkinComboBox* combo, const TParametreAssouplissement& parametre, int32_t pph)
{
    const int32_t minimum = parametre.Minimum, maximum = parametre.Maximum;
    switch (parametre.Genre) {
    case TGenreTolerance::Duree:
        // The two bounds have different units. With 4 places per hour, a minimum of 1 and a
        // maximum of 2 give the values 1 to 8, one item per place.
        for (int32_t v = minimum; v <= maximum * pph; ++v)
            combo->addItem(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(v)), v);
        break;
    case TGenreTolerance::Points:
        // The text counts points but the attached value counts places: with 4 places per hour, the
        // item for 3 points carries 12, and that is what ComboValeurChange stores.
        for (int32_t v = minimum; v <= maximum; ++v)
            combo->addItem(QString::number(v) + QStringLiteral(" ") +
                               TexteTraduit(v == 1 ? "FicAssouplissementPoint" : "FicAssouplissementPoints"),
                           v * pph);
        break;
    default:
        for (int32_t v = minimum; v <= maximum; ++v)
            combo->addItem(QString::number(v), v);
        break;
    }
}

// The item whose attached value is the one given; none when absent.
void MontrerValeur(TQxbsSkinComboBox* combo, int32_t valeur)
{
    // findData gives -1 for an unknown value, which leaves the combo without a current item;
    // TexteLigne and ComboValeurChange both test for that. The call can emit currentIndexChanged,
    // so callers raise FRemplissage first.
    combo->setCurrentIndex(combo->findData(valeur));
}

// The subject-pair types of a subject kind's window.
uint8_t MasqueMatieresAssoup(uint8_t diagnostic)
{
    // Bit 3, the forbidden succession.
    if (diagnostic == DiagSuccessionMatiere)
        return 8;
    // Bits 0 to 2: the three incompatibilities (same half-day, same day, two days) are ticked in
    // one window.
    if (diagnostic >= DiagMatieresIncompatiblesJournee && diagnostic <= DiagMatieresIncompatiblesDeuxJours)
        return 7;
    // Bits 4 and 5, the maxima per half-day and per day: 16 + 32 = 48.
    if (diagnostic >= DiagMaximumHoraireMatiereJourneeAB && diagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ)
        return 48;
    // Not a subject kind: OuvrirChoixMatieres takes 0 as "no window to open".
    return 0;
}

// Without a set (no main base) the combo shows the default.
uint32_t MaxContraintesDuJeu()
{
    const TJeuDAssouplissements* jeu = ContextePlacement().Assouplissements.get();
    return jeu != nullptr ? jeu->MaxContraintes : 1;
}

} // namespace

// The widget gets no Qt parent whatever owner is passed, so its lifetime is in the hands of
// whoever creates it. The constructor does not call ActualiserAffichage; until that runs, the
// radio buttons and choosers do not reflect the set.
TFicheAssouplissements::TFicheAssouplissements(QWidget* owner) : QWidget(nullptr)
{
    Q_UNUSED(owner);
    setWindowTitle(QStringLiteral("Assouplissements"));
    // Off when the manager is not keeping the violations.
    if (ContextePlacement().GestionViolations && !ContextePlacement().GestionViolations->EstActif() && ContextePlacement().Assouplissements)
        ContextePlacement().Assouplissements->Actif = false;
    // ARGB32 gives the picture an alpha channel, so the 0 written below makes a pixel transparent;
    // in a palette format setPixel would take a colour index instead. A picture that failed to
    // load has no width or height and skips the loops.
    FVerrou = ChargerImageRessource(TClasseGraphique::Png, "VerrouRouge").convertToFormat(QImage::Format_ARGB32);
    // Fuchsia is the mask colour of the program's pictures.
    for (int y = 0; y < FVerrou.height(); ++y)
        for (int x = 0; x < FVerrou.width(); ++x)
            if ((FVerrou.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                FVerrou.setPixel(x, y, 0);
    // The order matters: the list's first column takes its width from FVerrou, and
    // ConstruireLignes uses the list, the maximum chooser and the radio button made by Construire.
    Construire();
    ConstruireLignes();
}

TFicheAssouplissements::~TFicheAssouplissements() = default;

// The group can be shown inside another form: OuvrirChoixMatieres takes the group's own window as
// owner of its dialog, not this widget.
QWidget* TFicheAssouplissements::GroupBoxViolContrainte() const
{
    return FGroupe;
}

// Creates the fixed widgets first, then the parameter panels, and fills the choosers last since
// RemplirChoix needs the combos that ConstruirePanneaux creates.
void TFicheAssouplissements::Construire()
{
    FGroupe = new TQxSkinGroupBox(this);
    FGroupe->SetCaption(QStringLiteral(" ") + TexteTraduit("FicAssouplissementsDeContraintes") + QStringLiteral(" "));
    FSans = new TQxSkinRadioButton(FGroupe);
    FSans->SetCaption(TexteTraduit("FicAssouplissementsRespectContraintes"));
    FSans->move(10, 20);
    // Checked() is tested so that only the button that ends up selected writes the mode, and
    // FRemplissage keeps out changes made by ActualiserAffichage.
    FSans->OnClick = [this](QObject*) {
        if (!FRemplissage && FSans->Checked())
            ActiverAssoupSurClick(false);
    };
    FAvec = new TQxSkinRadioButton(FGroupe);
    FAvec->SetCaption(TexteTraduit("FicAssouplissementsAssouplissement"));
    FAvec->move(10, 40);
    FAvec->OnClick = [this](QObject*) {
        if (!FRemplissage && FAvec->Checked())
            ActiverAssoupSurClick(true);
    };
    FAide = new TQxbsSkinButton(FGroupe);
    FAide->SetGlyph(ChargerImageRessource(TClasseGraphique::Png, "MonsieurFiche"));
    FAide->setGeometry(LargeurAssoup - 34, 18, 24, 24);
    FAide->OnClick = [this](QObject*) { BoutonAideAssouplissementClick(); };
    FValeursStandards = new TQxbsSkinButton(FGroupe);
    FValeursStandards->SetCaption(TexteTraduit("FicAssouplissementsValeursStandard"));
    FValeursStandards->setGeometry(LargeurAssoup - 150, 44, 140, 22);
    FValeursStandards->OnClick = [this](QObject*) { BtnValeursStandardsClick(); };
    FLabelMaxContraintes = new QLabel(TexteTraduit("FicAssouplissementsMaxContraintes"), FGroupe);
    FLabelMaxContraintes->setWordWrap(true);
    FLabelMaxContraintes->setGeometry(10, 68, LargeurAssoup - 90, 30);
    FMaxContraintes = new TQxbsSkinComboBox(FGroupe);
    FMaxContraintes->setGeometry(LargeurAssoup - 70, 72, 60, 20);
    // Clearing and refilling the combo also changes its index; without the test,
    // ReconstruireMaxContraintes would overwrite the stored maximum with the first item.
    connect(FMaxContraintes, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FRemplissage)
            ComboMaxContraintesChange();
    });

    FListe = new TQxSkinListe(FGroupe);
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(0);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    // One drawing routine serves both columns and tells them apart by name: "1" is the lock, the
    // other the text. Columns are numbered from 0 here but from 1 in NomColonneVisible, hence the
    // + 1.
    auto cellule = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* canvas = l->Canvas();
        if (canvas == nullptr || ligne < 0 || size_t(ligne) >= FLignes.size())
            return;
        if (l->NomColonneVisible(colonne + 1) == "1") {
            canvas->fillRect(rect, canvas->brush());
            const TAssouplissement* a = Assouplissement(ligne);
            // The lock means "not relaxed": it is drawn for an inactive relaxation, and also when
            // the row has none in the set.
            if ((a == nullptr || !a->Actif()) && !FVerrou.isNull())
                DessinerGraphiqueCentre(FVerrou, *canvas, rect);
        } else {
            DessinerTexteCellule(*canvas, rect, 3, 1, TexteLigne(ligne), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    };
    const int32_t largeurVerrou = FVerrou.isNull() ? 16 : FVerrou.width();
    FListe->AjouterColonne("1", largeurVerrou, nullptr, nullptr, cellule, nullptr, "");
    // The text column takes what the lock and the scroll bar leave, less 4 pixels: with a lock 16
    // wide, 360 - 20 - 16 - 4 = 320 less the scroll bar.
    FListe->AjouterColonne("2", LargeurAssoup - 20 - largeurVerrou - TQxSkinListe::LargeurAscenseur() - 4, nullptr, nullptr,
                           cellule, nullptr, "");
    FListe->SurSelection = [this](QObject*) { ListeContraintesSurSelection(); };
    FListe->OnDblClick = [this](QObject*) { ListeContraintesDblClick(); };
    // Mouse presses reach the viewport of a scrolling widget, not the widget around it, so the
    // filter goes there. The pointer is kept to recognise the sender in eventFilter.
    FVue = FListe->Liste()->viewport();
    FVue->installEventFilter(this);
    FListe->setGeometry(10, 102, LargeurAssoup - 20, HauteurListeAssoup);

    // The explanation shown in place of the list while nothing is relaxed; ActualiserAffichage
    // moves it into the group and gives it the list's rectangle.
    FMemo = new TQxSkinMemo(this);
    FMemo->setReadOnly(true);
    FMemo->setPlainText(QStringLiteral("\n") + TexteTraduit("FicAssouplissementsInfo1") + QStringLiteral("\n\n") +
                        TexteTraduit("FicAssouplissementsInfo2") + QStringLiteral("\n\n") + TexteTraduit("FicAssouplissementsInfo3"));
    FMemo->setGeometry(10, 102, LargeurAssoup - 20, HauteurListeAssoup);
    FMemo->hide();

    FSeparateur = new QWidget(FGroupe);
    FSeparateur->setGeometry(10, 102 + HauteurListeAssoup + 4, LargeurAssoup - 20, 2);
    FSeparateur->setStyleSheet(QStringLiteral("background-color: #808080;"));
    // The height is 102 + 180 + 8 + 96 + 8 = 394: the top controls, the list, the separator's
    // strip, one parameter panel and a margin. A change to the panel height must go through
    // HauteurPanneauAssoup to keep this sum right.
    FGroupe->setGeometry(0, 0, LargeurAssoup, 102 + HauteurListeAssoup + 8 + HauteurPanneauAssoup + 8);
    ConstruirePanneaux();
    RemplirChoix();
}

void TFicheAssouplissements::ConstruirePanneaux()
{
    // Phrases[0] is the line above or beside the choosers, and Phrases[i + 1] the words that go
    // with chooser i. Choix is the number of choosers, Preciser adds the button that opens the
    // window by subject.
    struct Description {
        TPanneau Panneau;
        const char* Titre;
        std::vector<const char*> Phrases;
        int32_t Choix;
        bool Preciser;
    };
    const std::vector<Description> descriptions = {
        {IncompMat, "FicAssouplissementsIncompMat",
         {"FicAssouplissementsIncompMat1", "FicAssouplissementsIncompMat2", "FicAssouplissementsIncompMat3"}, 1, true},
        {SuccMat, "FicAssouplissementsSuccMat",
         {"FicAssouplissementsSuccMat1", "FicAssouplissementsSuccMat2", "FicAssouplissementsSuccMat3"}, 1, true},
        {MaxHMat, "FicAssouplissementsMaxHMat", {"FicAssouplissementsMaxHMat1", "FicAssouplissementsMaxHMat2"}, 1, true},
        {MaxHProf, "FicAssouplissementsMaxHProf", {"FicAssouplissementsMaxHProf1", "FicAssouplissementsMaxHProf2"}, 1,
         false},
        {MaxHClasse, "FicAssouplissementsMaxHClasse",
         {"FicAssouplissementsMaxHClasse1", "FicAssouplissementsMaxHClasse2"}, 1, false},
        {DJT, "FicAssouplissementsDemiJourneeTrav",
         {"FicAssouplissementsDemiJourneeTrav1", "FicAssouplissementsDemiJourneeTrav2",
          "FicAssouplissementsDemiJourneeTrav3"},
         2, false},
        {PLG, "FicAssouplissementsPlagesLibres",
         {"FicAssouplissementsPlagesLibres1", "FicAssouplissementsPlagesLibres2"}, 1, false},
        {JEGProf, "FicAssouplissementsJoursEcourtesProf",
         {"FicAssouplissementsJoursEcourtesProf1", "FicAssouplissementsJoursEcourtesProf2"}, 1, false},
        {JEGClasse, "FicAssouplissementsJoursEcourtesClasse",
         {"FicAssouplissementsJoursEcourtesClasse1", "FicAssouplissementsJoursEcourtesClasse2"}, 1, false},
        {PoidsPedag, "FicAssouplissementsPoidsPedag",
         {"FicAssouplissementsPoidsPedag1", "FicAssouplissementsPoidsPedag2"}, 1, false},
        {DJTClasse, "FicAssouplissementsDemiJourneeTravClasse",
         {"FicAssouplissementsDemiJourneeTrav1Classe", "FicAssouplissementsDemiJourneeTrav2Classe",
          "FicAssouplissementsDemiJourneeTrav3Classe"},
         2, false},
    };
    for (const Description& d : descriptions) {
        TDescriptionPanneau& p = FPanneaux[d.Panneau];
        // Panels wait hidden under this widget; PlacerPanneau moves the one needed into the group.
        p.Panel = new QWidget(this);
        p.Panel->resize(LargeurAssoup - 20, HauteurPanneauAssoup);
        p.Panel->hide();
        p.Titre = new QLabel(TexteTraduit(d.Titre), p.Panel);
        QFont gras = p.Titre->font();
        gras.setBold(true);
        p.Titre->setFont(gras);
        p.Titre->setGeometry(0, 0, LargeurAssoup - 120, 18);
        // The sentence around the chooser(s): a line, then each chooser followed by its words.
        auto* phrase = new QLabel(TexteTraduit(d.Phrases[0]), p.Panel);
        phrase->setGeometry(0, 22, LargeurAssoup - 110, 18);
        // Two layouts. One chooser with two sentences stands at the right of the first line (x
        // 256, y 20) with the second sentence below it; otherwise the choosers stack at the left,
        // at y 44 and 68, with their words at x 86.
        for (int32_t i = 0; i < d.Choix; ++i) {
            auto* combo = new TQxbsSkinComboBox(p.Panel);
            combo->setGeometry(d.Choix == 1 && d.Phrases.size() == 2 ? LargeurAssoup - 104 : 0, d.Choix == 1 && d.Phrases.size() == 2 ? 20 : 44 + 24 * i, 80, 20);
            p.Choix[size_t(i)] = combo;
            // The combo itself is captured, not its rank: ComboValeurChange works out the panel
            // and the rank from it.
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int) {
                if (!FRemplissage)
                    ComboValeurChange(combo);
            });
            const size_t suite = size_t(i) + 1;
            if (suite < d.Phrases.size()) {
                auto* apres = new QLabel(TexteTraduit(d.Phrases[suite]), p.Panel);
                if (d.Choix == 1 && d.Phrases.size() == 2)
                    apres->setGeometry(0, 44, LargeurAssoup - 30, 18);
                else
                    apres->setGeometry(86, 46 + 24 * i, LargeurAssoup - 116, 18);
            }
        }
        if (d.Choix == 1 && d.Phrases.size() == 4) {
            auto* fin = new QLabel(TexteTraduit(d.Phrases[3]), p.Panel);
            fin->setGeometry(86, 68, LargeurAssoup - 116, 18);
        }
        if (d.Preciser) {
            auto* bouton = new TQxbsSkinButton(p.Panel);
            bouton->SetCaption(TexteTraduit("FicAssouplissementsPreciserMat"));
            bouton->setToolTip(TexteTraduit("FicAssouplissementsPreciserMatParClasse"));
            bouton->setGeometry(LargeurAssoup - 110, 0, 86, 20);
            // One diagnostic stands for the whole family. MasqueMatieresAssoup turns it into the
            // same mask as its neighbours, and ButtonParMatiereClick uses it to find the
            // relaxation to switch off.
            const uint8_t diagnostic = d.Panneau == MaxHMat  ? uint8_t(DiagMaximumHoraireMatiereJourneeAB)
                                       : d.Panneau == IncompMat ? uint8_t(DiagMatieresIncompatiblesJournee)
                                                                : uint8_t(DiagSuccessionMatiere);
            bouton->OnClick = [this, diagnostic](QObject*) { ButtonParMatiereClick(diagnostic); };
        }
    }
    // The panel shown when no row is selected: explanations without a chooser, so it is built
    // apart from the table.
    TDescriptionPanneau& sans = FPanneaux[SansSelection];
    sans.Panel = new QWidget(this);
    sans.Panel->resize(LargeurAssoup - 20, HauteurPanneauAssoup);
    sans.Panel->hide();
    sans.Titre = new QLabel(TexteTraduit("FicAssouplissementsParametrage"), sans.Panel);
    QFont gras = sans.Titre->font();
    gras.setBold(true);
    sans.Titre->setFont(gras);
    sans.Titre->setGeometry(0, 0, LargeurAssoup - 30, 18);
    auto* memo = new QLabel(TexteTraduit("FicAssouplissementsParametrage1") + QStringLiteral("\n") +
                                TexteTraduit("FicAssouplissementsParametrage2") + QStringLiteral("\n") +
                                TexteTraduit("FicAssouplissementsParametrage3"),
                            sans.Panel);
    memo->setGeometry(0, 22, LargeurAssoup - 30, 54);
}

void TFicheAssouplissements::RemplirChoix()
{
    // Adding the first item to an empty combo makes it current and emits a change, which must not
    // reach the set.
    FRemplissage = true;
    const int32_t pph = PlacesParHeureAssoup();
    // A panel's choosers offer the values of its kind's parameters, rank by rank.
    const auto parametres = [this, pph](TPanneau p, const char* type) {
        const TTypeAssouplissement* t = TypeAssouplissement(type);
        // Stops at the shorter of the two lists, parameters or choosers. An unknown type name
        // gives a null pointer and leaves the choosers empty.
        for (size_t i = 0; t != nullptr && i < t->Parametres.size() && i < FPanneaux[p].Choix.size(); ++i)
            if (TQxbsSkinComboBox* c = FPanneaux[p].Choix[i])
                RemplirParametre(c, t->Parametres[i], pph);
    };
    parametres(MaxHProf, "TAssouplissementMaxHoraireRessource");
    parametres(MaxHClasse, "TAssouplissementMaxHoraireRessource");
    parametres(MaxHMat, "TAssouplissementMatieres");
    parametres(DJT, "TAssouplissementDJT");
    parametres(DJTClasse, "TAssouplissementDJT");
    parametres(PLG, "TAssouplissementPLG");
    parametres(JEGProf, "TAssouplissementJEG");
    parametres(JEGClasse, "TAssouplissementJEG");
    parametres(PoidsPedag, "TAssouplissementPoidsPedagogiques");
    // These two panels set a number of times, from 1 to 3, stored by FixerNombre and not as a
    // parameter, so they have no entry in the calls above.
    for (TPanneau p : {IncompMat, SuccMat})
        for (int32_t v = 1; v <= 3; ++v)
            FPanneaux[p].Choix[0]->addItem(
                QString::number(v) + QStringLiteral(" ") + TexteTraduit(v == 1 ? "FicAssouplissementFois" : "FicAssouplissementFoiss"),
                v);
    // A placeholder until ConstruireLignes, which knows the number of rows, calls
    // ReconstruireMaxContraintes.
    FMaxContraintes->clear();
    FMaxContraintes->addItem(QStringLiteral("1"), 1);
    FRemplissage = false;
}

// Finds the panel of a diagnostic. The kind counts only for 4 to 11, 13 and 54, which have
// separate panels for kinds 0 and 2: 13 with kind 2 gives DJTClasse, 13 with any third kind gives
// NombrePanneaux. That value means "no panel" and is not an index to use in FPanneaux.
TFicheAssouplissements::TPanneau TFicheAssouplissements::PanneauDe(uint8_t diagnostic, uint8_t genre)
{
    if (diagnostic >= 4 && diagnostic <= 11)
        return genre == GenreProfAssoup ? MaxHProf : genre == GenreClasseAssoup ? MaxHClasse : NombrePanneaux;
    if (diagnostic == 12)
        return PLG;
    if (diagnostic == 13)
        return genre == GenreProfAssoup ? DJT : genre == GenreClasseAssoup ? DJTClasse : NombrePanneaux;
    if (diagnostic == DiagSuccessionMatiere)
        return SuccMat;
    if (diagnostic >= DiagMatieresIncompatiblesJournee && diagnostic <= DiagMatieresIncompatiblesDeuxJours)
        return IncompMat;
    if (diagnostic >= DiagMaximumHoraireMatiereJourneeAB && diagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ)
        return MaxHMat;
    if (diagnostic >= 33 && diagnostic <= 36)
        return PoidsPedag;
    if (diagnostic == 54)
        return genre == GenreProfAssoup ? JEGProf : genre == GenreClasseAssoup ? JEGClasse : NombrePanneaux;
    return NombrePanneaux;
}

// Rebuilds the rows in a fixed order, one per family of constraints, under one diagnostic that
// represents it. A row needs both a constraint in use and a matching relaxation in the set for all
// weeks. With Matieres at 0 and Drapeaux at 0x50, the candidates are {4, class} through bit 0x40,
// then {13, prof} through bit 0x10.
void TFicheAssouplissements::ConstruireLignes()
{
    FLignes.clear();
    const ContraintesAssouplissables u = ContraintesAssouplissablesUtilisees();
    const struct {
        TLigne Ligne;
        bool Utilisee;
    } ordre[10] = {
        {{15, GenreClasseAssoup}, (u.Matieres & 0x07) != 0},  {{14, GenreClasseAssoup}, (u.Matieres & 0x08) != 0},
        {{21, GenreClasseAssoup}, (u.Matieres & 0x30) != 0},  {{4, GenreProfAssoup}, (u.Drapeaux & 0x3) != 0},
        {{4, GenreClasseAssoup}, (u.Drapeaux & 0xC0) != 0},   {{13, GenreProfAssoup}, (u.Drapeaux & 0x10) != 0},
        {{12, GenreProfAssoup}, (u.Drapeaux & 0xC) != 0},     {{54, GenreProfAssoup}, (u.Drapeaux & 0x20) != 0},
        {{54, GenreClasseAssoup}, (u.Drapeaux & 0x400) != 0}, {{33, GenreClasseAssoup}, (u.Drapeaux & 0x300) != 0},
    };
    const TJeuDAssouplissements* jeu = ContextePlacement().Assouplissements.get();
    for (const auto& o : ordre)
        if (o.Utilisee && jeu && jeu->Chercher(o.Ligne.Diagnostic, o.Ligne.Genre, TypeDomaineHebdomadaire::Toutes()))
            FLignes.push_back(o.Ligne);
    // Must follow the filling of FLignes, whose size sets the upper end of the chooser.
    ReconstruireMaxContraintes();
    FListe->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    // With no row there is nothing to relax, so the choice cannot be made.
    FAvec->setEnabled(!FLignes.empty());
}

void TFicheAssouplissements::ReconstruireMaxContraintes()
{
    FRemplissage = true;
    const uint32_t stocke = MaxContraintesDuJeu();
    // The stored maximum is always among the items, even above the number of rows: 3 rows and a
    // stored 5 offer 1 to 5 with 5 shown. The final 1 keeps one item when there are no rows.
    const uint32_t n = std::max<uint32_t>({uint32_t(FLignes.size()), stocke, 1});
    FMaxContraintes->clear();
    for (uint32_t i = 1; i <= n; ++i)
        FMaxContraintes->addItem(QString::number(i), int32_t(i));
    MontrerValeur(FMaxContraintes, int32_t(stocke));
    // A single item leaves no choice to make.
    FMaxContraintes->setEnabled(n > 1);
    FRemplissage = false;
}

// Looks the relaxation up in the set at each call, since a row keeps only its diagnostic and kind.
// The pointer belongs to the set. It is null without a set or for a row out of range, including
// the -1 of LigneSelectionnee, so callers can pass that on untested.
TAssouplissement* TFicheAssouplissements::Assouplissement(int32_t ligne) const
{
    const TJeuDAssouplissements* jeu = ContextePlacement().Assouplissements.get();
    if (jeu == nullptr || ligne < 0 || size_t(ligne) >= FLignes.size())
        return nullptr;
    const TLigne& l = FLignes[size_t(ligne)];
    return jeu->Chercher(l.Diagnostic, l.Genre, TypeDomaineHebdomadaire::Toutes());
}

// Gives the selected row from 0, or -1 for none. The list counts from 1, both for the rank asked
// and for the row returned: an answer of 3 is index 2 in FLignes. A row beyond FLignes also gives
// -1.
int32_t TFicheAssouplissements::LigneSelectionnee() const
{
    if (FListe->NombreLignesSelectionnees() == 0)
        return -1;
    const int32_t ligne = int32_t(FListe->LigneSelectionnee(1)) - 1;
    return ligne >= 0 && size_t(ligne) < FLignes.size() ? ligne : -1;
}

// The panel's title, followed by the values in brackets for an active relaxation: "Title (a)" or,
// with two choosers, "Title (a,b)". The values are the current texts of the choosers, not read
// from the relaxation, so the row follows what AfficherParametres or the user last put there.
QString TFicheAssouplissements::TexteLigne(int32_t ligne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignes.size())
        return {};
    const TLigne& l = FLignes[size_t(ligne)];
    const TPanneau p = PanneauDe(l.Diagnostic, l.Genre);
    if (p == NombrePanneaux)
        return {};
    QString texte = FPanneaux[p].Titre->text();
    const TAssouplissement* a = Assouplissement(ligne);
    TQxbsSkinComboBox* premier = FPanneaux[p].Choix[0];
    if (a == nullptr || !a->Actif() || premier == nullptr || premier->currentIndex() < 0)
        return texte;
    texte += QStringLiteral(" (") + premier->currentText();
    if (TQxbsSkinComboBox* second = FPanneaux[p].Choix[1])
        texte += QStringLiteral(",") + second->currentText();
    return texte + QStringLiteral(")");
}

// Brings the whole group in line with the set; to be called after a change to the set made outside
// the choosers. Without a set the display is that of the mode without relaxations.
void TFicheAssouplissements::ActualiserAffichage()
{
    const TJeuDAssouplissements* jeu = ContextePlacement().Assouplissements.get();
    const bool actif = jeu != nullptr && jeu->Actif;
    FRemplissage = true;
    FSans->CocherSansNotification(!actif);
    FAvec->CocherSansNotification(actif);
    FRemplissage = false;
    FValeursStandards->setVisible(actif);
    if (actif) {
        FMemo->setParent(this);
        FMemo->hide();
        FListe->show();
        AfficherParametres(LigneSelectionnee());
        Repeindre();
    } else {
        // Changing a widget's parent hides it and moves it to the corner of the new one, so the
        // geometry and show() come after.
        FMemo->setParent(FGroupe);
        FMemo->setGeometry(FListe->geometry());
        FMemo->show();
        FListe->hide();
        // The panel goes back to this widget and FAffiche is cleared, so that nothing stays under
        // the hidden list; PlacerPanneau starts afresh when the mode returns.
        if (FAffiche != nullptr) {
            FAffiche->hide();
            FAffiche->setParent(this);
            FAffiche = nullptr;
        }
    }
}

// Loads the choosers from the set, then places the panel of the given row (-1 for none). A row
// from 0 up must be a valid index in FLignes, as LigneSelectionnee guarantees. Despite being a
// display step, it can alter the set when it rounds a weight tolerance.
void TFicheAssouplissements::AfficherParametres(int32_t ligne)
{
    const TJeuDAssouplissements* jeu = ContextePlacement().Assouplissements.get();
    const int32_t pph = PlacesParHeureAssoup();
    FRemplissage = true;
    // 1.
    for (uint32_t i = 0; jeu && i < jeu->Nombre(); ++i) {
        TAssouplissement* a = jeu->Element(i);
        const uint8_t d = a->Diagnostic();
        const uint8_t genres = a->Genres();
        // One relaxation can serve both kinds, in which case it fills two panels.
        for (uint8_t genre : {GenreProfAssoup, GenreClasseAssoup}) {
            if ((genres & GenreDansEnsemble(genre)) == 0)
                continue;
            const TPanneau p = PanneauDe(d, genre);
            if (p == NombrePanneaux)
                continue;
            if (p == DJT || p == DJTClasse) {
                MontrerValeur(FPanneaux[p].Choix[0], a->Parametre(0));
                MontrerValeur(FPanneaux[p].Choix[1], a->Parametre(1));
            } else if (p == SuccMat || p == IncompMat) {
                MontrerValeur(FPanneaux[p].Choix[0], a->Nombre());
            } else if (p == PoidsPedag) {
                // The weights count by whole hours: the tolerance rises to the next multiple of the places
                // per hour and is kept so.
                const int32_t t = a->Parametre(0);
                // With 4 places per hour, 5 becomes (5 + 3) / 4 * 4 = 8, while 8 stays 8. The cap
                // protects the narrowing to 8 bits: with 7 places, 254 would rise to 259 and be
                // stored as 3.
                const int32_t arrondi = std::min((t + pph - 1) / pph * pph, 255);
                if (arrondi != t)
                    a->FixerParametre(0, uint8_t(arrondi));
                MontrerValeur(FPanneaux[p].Choix[0], arrondi);
            } else {
                MontrerValeur(FPanneaux[p].Choix[0], a->Parametre(0));
            }
        }
    }
    MontrerValeur(FMaxContraintes, int32_t(MaxContraintesDuJeu()));
    FRemplissage = false;
    // 2, 3.
    if (ligne < 0) {
        // With no row selected, the explanatory panel is shown enabled.
        PlacerPanneau(FPanneaux[SansSelection].Panel, true);
        return;
    }
    const TLigne& l = FLignes[size_t(ligne)];
    const TPanneau p = PanneauDe(l.Diagnostic, l.Genre);
    const TAssouplissement* a = Assouplissement(ligne);
    // An inactive relaxation still shows its panel, but disabled: it is switched on through the
    // lock, not by changing a value.
    PlacerPanneau(p == NombrePanneaux ? nullptr : FPanneaux[p].Panel, a != nullptr && a->Actif());
}

// Keeps at most one panel in the group: the previous one is hidden and handed back to this widget
// before the new one comes in. Null just removes the current one.
void TFicheAssouplissements::PlacerPanneau(QWidget* panneau, bool actif)
{
    if (FAffiche != nullptr && FAffiche != panneau) {
        FAffiche->hide();
        FAffiche->setParent(this);
    }
    FAffiche = panneau;
    if (panneau == nullptr)
        return;
    panneau->setParent(FGroupe);
    // The separator starts at 102 + 180 + 4 = 286 and is 2 high, so bottom() is 287 and the panel
    // starts at 290. Its 96 pixels end at 386, inside the group's 394.
    panneau->move(FListe->x(), FSeparateur->geometry().bottom() + 1 + 2);
    QPalette palette = panneau->palette();
    palette.setColor(QPalette::WindowText, actif ? palette.color(QPalette::Active, QPalette::WindowText) : QColor(Qt::gray));
    panneau->setPalette(palette);
    // Also disables the choosers and the by-subject button inside the panel.
    panneau->setEnabled(actif);
    // Needed even for a panel already displayed, since setParent above hides it.
    panneau->show();
}

void TFicheAssouplissements::Repeindre()
{
    // The cells are drawn by the viewport; the update is deferred, so the texts use the choosers
    // as they stand when it is painted.
    FListe->Liste()->viewport()->update();
}

void TFicheAssouplissements::ActiverAssoupSurClick(bool avec)
{
    if (ContextePlacement().Assouplissements)
        ContextePlacement().Assouplissements->Actif = avec;
    // Reads the set back instead of trusting the click: without a set, the radio button returns to
    // the mode without relaxations.
    ActualiserAffichage();
    MarquerBaseModifiee();
}

// Toggles the relaxation of a row. Switching off is immediate. Switching on first opens the
// subject window for a subject kind, and the relaxation becomes active only if at least one
// subject relation exists afterwards; for the other kinds OuvrirChoixMatieres answers true at
// once.
void TFicheAssouplissements::CliquerVerrou(int32_t ligne)
{
    TAssouplissement* a = Assouplissement(ligne);
    if (a == nullptr)
        return;
    if (a->Actif())
        a->FixerActif(false);
    else
        a->FixerActif(OuvrirChoixMatieres(a->Diagnostic()));
    ActualiserAffichage();
    // With the flag down, ListeContraintesDblClick does nothing until a new selection raises it,
    // so the double click does not reopen the window on top of the lock's action.
    FSelectionEnAttente = false;
    MarquerBaseModifiee();
}

// Choosers first, repaint next, since the texts come from the choosers.
void TFicheAssouplissements::ListeContraintesSurSelection()
{
    AfficherParametres(LigneSelectionnee());
    Repeindre();
    FSelectionEnAttente = true;
}

// On an active subject row, reopens the window by subject and switches the relaxation off if no
// relation is left. On other kinds the answer is true and the state does not change; an inactive
// row opens nothing.
void TFicheAssouplissements::ListeContraintesDblClick()
{
    const int32_t ligne = LigneSelectionnee();
    if (FSelectionEnAttente && ligne >= 0) {
        TAssouplissement* a = Assouplissement(ligne);
        if (a != nullptr && a->Actif() && !OuvrirChoixMatieres(a->Diagnostic())) {
            a->FixerActif(false);
            ActualiserAffichage();
        }
        MarquerBaseModifiee();
        FSelectionEnAttente = true;
    }
}

// Writes the chosen value into the selected row's relaxation. The combo belongs to that row's
// panel, as it is the one displayed under the list.
void TFicheAssouplissements::ComboValeurChange(TQxbsSkinComboBox* combo)
{
    TAssouplissement* a = Assouplissement(LigneSelectionnee());
    if (a == nullptr || combo->currentIndex() < 0)
        return;
    // The attached value, not the text: with 4 places per hour, an item of 2 points gives 8.
    const int32_t valeur = combo->currentData().toInt();
    // The panels that hold a number of times; for them the value is not a parameter.
    if (combo == FPanneaux[IncompMat].Choix[0] || combo == FPanneaux[SuccMat].Choix[0]) {
        a->FixerNombre(uint8_t(valeur));
    } else {
        // Each chooser of the panel stands for the parameter of its rank.
        const TLigne& l = FLignes[size_t(LigneSelectionnee())];
        const TPanneau p = PanneauDe(l.Diagnostic, l.Genre);
        const auto& choix = FPanneaux[p].Choix;
        // The second chooser of DJT, for example, has rank 1 and so sets parameter 1, the one
        // AfficherParametres reads back into it.
        const auto rang = std::find(choix.begin(), choix.end(), combo) - choix.begin();
        a->FixerParametre(size_t(rang), uint8_t(valeur));
    }
    Repeindre();
    MarquerBaseModifiee();
}

// The button lies on a panel that is enabled only for an active relaxation, so there is nothing to
// switch on here, only to switch off when no subject relation remains. The search uses the class
// kind, the one the subject rows carry.
void TFicheAssouplissements::ButtonParMatiereClick(uint8_t diagnostic)
{
    if (!OuvrirChoixMatieres(diagnostic)) {
        if (ContextePlacement().Assouplissements)
            if (TAssouplissement* a =
                    ContextePlacement().Assouplissements->Chercher(diagnostic, GenreClasseAssoup, TypeDomaineHebdomadaire::Toutes()))
                a->FixerActif(false);
        ActualiserAffichage();
    }
    MarquerBaseModifiee();
}

void TFicheAssouplissements::ComboMaxContraintesChange()
{
    // An emptied combo has no current item and so no value to store.
    if (FMaxContraintes->currentIndex() < 0)
        return;
    if (TJeuDAssouplissements* jeu = ContextePlacement().Assouplissements.get())
        jeu->MaxContraintes = uint32_t(FMaxContraintes->currentData().toInt());
    MarquerBaseModifiee();
}

void TFicheAssouplissements::BtnValeursStandardsClick()
{
    // The standard values go into the set itself, so the choosers and row texts must then be
    // reloaded from it.
    if (ContextePlacement().Assouplissements)
        ContextePlacement().Assouplissements->ValeursStandards();
    ActualiserAffichage();
    MarquerBaseModifiee();
}

void TFicheAssouplissements::BoutonAideAssouplissementClick()
{
    // The hook is optional: when none is installed, the help button does nothing.
    if (const auto& editer = CrochetsDeFicheArrondie().EditerTraduction)
        editer("MficheAssouplirLesContraintes");
}

// Opens the window by subject for a subject kind and tells whether the relaxation may be active.
// The result of exec() is not used, because the window writes its relations at each click; the
// answer comes from the relations that exist once it has closed. A kind without subjects opens
// nothing and gives true.
bool TFicheAssouplissements::OuvrirChoixMatieres(uint8_t diagnostic)
{
    const uint8_t masque = MasqueMatieresAssoup(diagnostic);
    if (masque == 0)
        return true;
    {
        TFicheAssouplissementParMatiere fiche(FGroupe != nullptr ? FGroupe->window() : nullptr, masque);
        fiche.exec();
    }
    return ExisteRelationAssouplissementPourDiagnostic(diagnostic);
}

bool TFicheAssouplissements::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FVue && e->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() == Qt::LeftButton) {
            const QPoint p = souris->position().toPoint();
            const TListCoord cellule = FListe->Liste()->CelluleAuPoint(p.x(), p.y());
            // The lock column alone reacts; a press elsewhere just selects. CelluleAuPoint counts
            // columns from 0 and NomColonneVisible from 1, and a negative row means the press hit
            // no row.
            if (cellule.Y >= 0 && FListe->Liste()->NomColonneVisible(cellule.X + 1) == "1") {
                // Copied by value, since the event is gone when the queued call runs.
                // CliquerVerrou looks the row up again and ignores one that no longer exists, and
                // Qt drops the call if this widget is destroyed first.
                const int32_t ligne = cellule.Y;
                // After the list's own press, so that the row is selected first.
                QMetaObject::invokeMethod(this, [this, ligne] { CliquerVerrou(ligne); }, Qt::QueuedConnection);
            }
        }
    }
    // The press is not consumed, so that the list still receives it and selects the row.
    return QWidget::eventFilter(objet, e);
}
