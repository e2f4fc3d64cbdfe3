/*
 * Builds the dialog that extracts courses by criteria and runs the extraction. The choices come
 * from three places: the resources sit in ContexteCreation, the painted places in FMarques, and
 * the rest in the controls, EtatExtraction and FEtat. BtnExtraireClick gathers them into one
 * TCriteresExtractionCours and hands it to AppliquerExtractionCours under a waiting message. The
 * constructor resets that shared state and saves the course selection, and the destructor gives
 * both back, so an old window must be gone before a new one is built. OuvrirExtractionCours keeps
 * that order and holds the one instance, which outlives its closing while it waits among the
 * free-standing forms.
 */
#include "courses/ui/FicExtCours.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/SelectionCours.h"
#include "courses/WinEdite.h"
#include "courses/ui/FicCreat.h"
#include "courses/ui/WinLibre.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "lists/WinExtra.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffMatiere.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fic_ext_cours {
namespace {

// The window of the last opening: open, or hidden and waiting among the free-standing forms.
TFicheExtractionCours*& Instance()
{
    // Given by reference, because the opening sets it, the destructor clears it and the registry
    // of free-standing forms receives its address.
    static TFicheExtractionCours* fiche = nullptr;
    return fiche;
}

// In the order of the six lists: list n takes entry n - 1.
constexpr const char* TitresListes[6] = {"FicExtCoursMatieres", "FicExtCoursProfesseurs", "FicExtCoursGroupes",
                                         "FicExtCoursClasses",  "FicExtCoursParties",     "FicExtCoursSalles"};

// The brush pictures are single pictures: the button gets a strip of its states drawn around them.
constexpr int32_t CotePinceau = 24;

void FixerCurseur(QWidget* controle, int32_t numero)
{
    // A cursor that is not available falls back to the cross, so the grid still shows that a brush
    // is held.
    if (const QCursor* curseur = CurseurProgramme(numero))
        controle->setCursor(*curseur);
    else
        controle->setCursor(Qt::CrossCursor);
}

const QImage& CocheVerte()
{
    // Loaded at the first drawing of a site and kept, as DessinerSite asks for it at each row it
    // paints.
    static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    return image;
}

// Adds the value when it is absent and removes it when present, at its sorted place: {3, 7}
// toggled with 5 gives {3, 5, 7}, and with 5 again {3, 7}. The order must hold, since DessinerSite
// looks the ticks up by binary search.
void Basculer(std::vector<uint32_t>& triee, uint32_t valeur)
{
    const auto i = std::lower_bound(triee.begin(), triee.end(), valeur);
    if (i != triee.end() && *i == valeur)
        triee.erase(i);
    else
        triee.insert(i, valeur);
}

// A number typed in a minimum edit, truncated; what is no number, or below 0, counts 0.
uint32_t Minimum(const QString& texte)
{
    // Comma and point both serve as decimal mark: "2,9" gives 2 and "0.5" gives 0. Values from
    // 4294967295 up are capped, because converting a double beyond the range of uint32_t is
    // undefined.
    bool ok = false;
    const double v = QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 1)
        return 0;
    return v >= 4294967295.0 ? UINT32_MAX : uint32_t(std::trunc(v));
}

std::vector<uint32_t> SelectionCourante()
{
    // Copied into a vector of its own, so the list given to RestaurerSelectionCours does not
    // depend on the context's array.
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

uint8_t GenreOngletCourant()
{
    // Without the hook the result is 255, which matches no resource genre, so TexteLigne then adds
    // no room count.
    const auto& genre = CrochetsDesAffichages().GenreOngletCourant;
    return genre ? genre() : uint8_t(255);
}

void ActualiserListeCoursAffichee()
{
    if (const auto& a = CrochetsDeLExtraction().ActualiserListeCours)
        a();
}

} // namespace
} // namespace fic_ext_cours
namespace fec = fic_ext_cours;

TEtatFicheExtractionCours& EtatFicheExtractionCours()
{
    // Lives as long as the program, so the choice between overlapping and lying inside the range
    // is found again at the next opening. The constructor puts the three minimums back to 0.
    static TEtatFicheExtractionCours etat;
    return etat;
}

// Resets the shared extraction state, builds the controls column by column, then saves the course
// selection and empties the creation context. The lists and marks are refreshed last, since they
// read that context and need the controls and the client size to be set.
TFicheExtractionCours::TFicheExtractionCours(QWidget* parent)
    : TQxSkinFormArrondie(parent, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          TexteTraduit("FicExtCoursTitreFiche")),
      FEtat(EtatFicheExtractionCours())
{
    setObjectName(QStringLiteral("FicheExtractionCours"));
    setModal(true);
    TEtatEditionCours& edition = EtatEditionCours();
    FModeSauve = edition.ModeEditionCours;
    edition.ModeEditionCours = ModeEdition::Extraction;
    TEtatExtraction& extraction = EtatExtraction();
    extraction.CritereSites = false;
    extraction.Sites.clear();
    extraction.LimiterAuxExtraits = false;
    FEtat.MinimumProfesseurs = FEtat.MinimumClasses = FEtat.MinimumSalles = 0;

    const TypeInfosBase& infos = InfosBase();
    // At least 1, because it divides on the next line and bounds the grid. With 10 places a day
    // and 50 a week there are 5 days.
    FPlacesParJour = uint32_t(std::max(1, infos.NombrePlacesParJour));
    FJours = std::max<uint32_t>(1, uint32_t(std::max(0, infos.NombrePlacesParSemaine)) / FPlacesParJour);
    // One array per week, each indexed by row + column * FPlacesParJour. FSauvees has the same
    // size because AppliquerTrait copies it back whole.
    for (int32_t s = 0; s < 2; ++s) {
        FMarques[s].assign(size_t(FPlacesParJour) * FJours, 0);
        FSauvees[s] = FMarques[s];
    }

    constexpr int32_t Marge = 6, Gauche = 300, Milieu = 340, Droite = 230, Hauteur = 540;
    QWidget* zone = ZoneClient();
    const auto boite = [zone](const char* nom, const char* cle, int32_t x, int32_t y, int32_t l, int32_t h) {
        auto* b = new TQxSkinGroupBox(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, y, l, h);
        return b;
    };
    const auto coche = [](QWidget* parent, const char* nom, const char* cle, int32_t x, int32_t y, int32_t l) {
        auto* c = new TQxSkinCheckBox(parent);
        c->setObjectName(QString::fromLatin1(nom));
        c->SetCaption(TexteTraduit(cle));
        c->setGeometry(x, y, l, 18);
        return c;
    };

    // Left: the subject and resources, then the minimum numbers.
    const int32_t xG = Marge;
    auto* ressources = boite("GroupBoxRessources", "FicExtCoursRessources", xG, 4, Gauche, 376);
    FListes = new TQxMultiListes(ressources);
    FListes->setObjectName(QStringLiteral("MultiListesExtractionCours"));
    FListes->setGeometry(8, 20, Gauche - 16, 306);
    // Called after the geometry is set: the width of the first column is worked out from the width
    // of FListes.
    ConstruireListes();
    FPanelNbRessources = new QWidget(ressources);
    FPanelNbRessources->setObjectName(QStringLiteral("PanelNbRessources"));
    FPanelNbRessources->setGeometry(8, 330, Gauche - 16, 42);
    FAuMoinsUne = new TQxSkinRadioButton(FPanelNbRessources);
    FAuMoinsUne->setObjectName(QStringLiteral("BtnRadioAuMoinsUneRessource"));
    FAuMoinsUne->SetCaption(TexteTraduit("FicExtCoursAuMoinsRessource"));
    FAuMoinsUne->setGeometry(0, 2, Gauche - 16, 18);
    FToutes = new TQxSkinRadioButton(FPanelNbRessources);
    FToutes->setObjectName(QStringLiteral("BtnRadioToutesLesRessources"));
    FToutes->SetCaption(TexteTraduit("FicExtCoursToutesLesRessources"));
    FToutes->setGeometry(0, 22, Gauche - 16, 18);
    // Asking for all the resources is the starting choice; both buttons stay disabled until
    // MettreAJourListesExtraction counts at least two resources.
    FToutes->CocherSansNotification(true);

    auto* auMoins = boite("GroupBoxAuMoins", "FicExtCoursAuMoins", xG, 386, Gauche, 100);
    const char* clesMinimum[3] = {"FicExtCoursProfesseurs", "FicExtCoursClasses", "FicExtCoursSalles"};
    const char* nomsMinimum[3] = {"EditAuMoinsUnProf", "EditAuMoinsUneClasse", "EditAuMoinsUneSalle"};
    for (int32_t g = 0; g < 3; ++g) {
        auto* e = new TQxbsSkinNumericEdit(auMoins);
        e->setObjectName(QString::fromLatin1(nomsMinimum[g]));
        e->MaxValue = 999;
        e->setGeometry(10, 20 + g * 26, 50, 22);
        e->setText(QStringLiteral("0"));
        e->installEventFilter(this);
        // Connected after the first setText, so the initial "0" calls nothing; from then on each
        // change of text updates the minimum at once.
        connect(e, &QLineEdit::textChanged, this, [this, g] { MinimumChange(g); });
        auto* l = new QLabel(TexteTraduit(clesMinimum[g]), auMoins);
        l->setGeometry(66, 20 + g * 26, Gauche - 80, 22);
        FMinimums[g] = e;
    }

    // Middle: the places and the states.
    const int32_t xM = xG + Gauche + Marge;
    auto* places = boite("GroupBoxPlaces", "FicExtCoursOccupation", xM, 4, Milieu, 376);
    ChargerCurseurs();
    // Makes one brush button and its label, and returns the x where the next brush starts, so a
    // longer translated label pushes the second brush to the right.
    const auto pinceau = [this, places](const char* image, const char* cle, int32_t x, bool indisponible) {
        auto* b = new TQxFlatBoutonImage(places);
        b->setObjectName(indisponible ? QStringLiteral("BtnIndisponibles") : QStringLiteral("BtnPlaces"));
        TQxFlatBoutonImage::ChargerImageSeule(*b, image, fec::CotePinceau);
        b->move(x, 20);
        // One group lets a single brush be pressed, and AllowAllUp lets it be released again. Both
        // click handlers therefore deal with the pressed and the released state.
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
        b->OnClick = [this, indisponible](QObject*) { indisponible ? BtnIndisponiblesClick() : BtnPlacesClick(); };
        auto* l = new QLabel(TexteTraduit(cle), places);
        l->setObjectName(indisponible ? QStringLiteral("LabelIndisponibles") : QStringLiteral("LabelPlaces"));
        // Set on both labels, even when false: eventFilter recognises a brush label by the
        // property being present and picks the button from its value.
        l->setProperty("indisponible", indisponible);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        l->adjustSize();
        l->move(x + b->width() + 4, 20 + (b->height() - l->height()) / 2);
        (indisponible ? FBtnIndisponibles : FBtnPlaces) = b;
        (indisponible ? FLabelIndisponibles : FLabelPlaces) = l;
        return l->x() + l->width() + 20;
    };
    const int32_t xIndisponible = pinceau("PinceauBleu", "FicExtCoursCoursPlace", 10, false);
    pinceau("PinceauRouge", "FicExtCoursCoursIndisponible", xIndisponible, true);

    FGrille = new TQxCustomGrille(places);
    FGrille->setObjectName(QStringLiteral("GrilleExtractionCours"));
    ConfigurerGrilleHoraire(*FGrille, 0);
    FGrille->SetColor(CouleurGrilleGrise);
    FGrille->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                       : TCadreAdjust::caBarre);
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    // Only the left button starts a stroke. The move and release handlers do not look at the
    // button; they rely on FPeinture, which SourisEnfoncee sets.
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                         TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            SourisEnfoncee(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        SourisDeplacee(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        SourisRelachee();
    };
    FGrille->setGeometry(8, 52, Milieu - 16, 276);
    FChevauchant = new TQxSkinRadioButton(places);
    FChevauchant->setObjectName(QStringLiteral("RBChevauchantPlage"));
    FChevauchant->SetCaption(TexteTraduit("FicExtCoursCoursChevauchant"));
    FChevauchant->setGeometry(10, 334, Milieu - 20, 18);
    FDansPlage = new TQxSkinRadioButton(places);
    FDansPlage->setObjectName(QStringLiteral("RBDansPlage"));
    FDansPlage->SetCaption(TexteTraduit("FicExtCoursCoursEntierement"));
    FDansPlage->setGeometry(10, 354, Milieu - 20, 18);
    // The two buttons show the choice kept in FEtat but start disabled: the range means something
    // only once a red mark is painted, and ActiverPlages enables them then.
    FDansPlage->CocherSansNotification(FEtat.CoursEntierementDansPlage);
    FChevauchant->CocherSansNotification(!FEtat.CoursEntierementDansPlage);
    FChevauchant->setEnabled(false);
    FDansPlage->setEnabled(false);

    auto* etats = boite("PanelEtatCours", "FicExtCoursEtatDesCours", xM, 386, Milieu, 100);
    const char* nomsEtats[4] = {"CheckBoxVerrouilles", "CheckBoxPlaces", "CheckBoxNonPlaces", "CheckBoxEchec"};
    const char* clesEtats[4] = {"FicExtCoursVerrouilles", "FicExtCoursPlaces", "FicExtCoursNonPlaces",
                                "FicExtCoursEnEchec"};
    for (int32_t i = 0; i < 4; ++i) {
        // Two columns of two boxes: index 3 lands at x = 10 + 170 = 180 and y = 24 + 26 = 50. The
        // indices 0 locked, 1 placed, 2 not placed and 3 failed are relied on by EtatClick, the
        // brush handlers and BtnExtraireClick.
        FEtats[i] = coche(etats, nomsEtats[i], clesEtats[i], 10 + (i / 2) * (Milieu / 2), 24 + (i % 2) * 26,
                          Milieu / 2 - 20);
        FEtats[i]->OnClick = [this, i](QObject*) { EtatClick(i); };
    }

    // Right: the characteristics, the placement properties and the sites.
    const int32_t xD = xM + Milieu + Marge;
    auto* caracteristiques = boite("GroupBoxCaracteristiques", "FicExtCoursCaracteriques", xD, 4, Droite, 110);
    const char* clesCombos[3] = {"FicExtCoursDuree", "FicExtCoursPeriodeDeuxPoint", "FicExtCoursPonderation"};
    const char* nomsCombos[3] = {"ComboBoxDuree", "ComboBoxPeriode", "ComboBoxPonderation"};
    TQxbsSkinComboBox** combos[3] = {&FDurees, &FPeriodes, &FPonderations};
    for (int32_t i = 0; i < 3; ++i) {
        auto* l = new QLabel(QStringLiteral(" ") + TexteTraduit(clesCombos[i]), caracteristiques);
        l->setGeometry(6, 22 + i * 28, 86, 22);
        auto* c = new TQxbsSkinComboBox(caracteristiques);
        c->setObjectName(QString::fromLatin1(nomsCombos[i]));
        c->setGeometry(94, 22 + i * 28, Droite - 102, 22);
        // Item 0 of each combo means no restriction, so an index above 0 is what turns the
        // criterion on in BtnExtraireClick.
        c->addItem(TexteTraduit("FicExtCoursToutes"));
        *combos[i] = c;
    }
    // Item n stands for n steps, which lets BtnExtraireClick use the index itself as the duration.
    for (uint32_t pas = 1; pas <= FPlacesParJour; ++pas)
        FDurees->addItem(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(int32_t(pas))));
    // The order fixes the value: BtnExtraireClick takes the index less 1 as the period, and
    // ComboBoxPeriodeChange treats items 1 and 2 as the fortnights.
    for (const char* cle : {"FicExtCoursSemaineA", "FicExtCoursSemaineB", "FicExtCoursSemaineH", "FicExtCoursSemaineQ"})
        FPeriodes->addItem(TexteTraduit(cle));
    // Record numbers and combo items are added in step, so item n is FPonderationsParRang[n - 1].
    // Without the table the combo keeps its first item alone.
    if (void* p = cadre::Handle(TablePonderation); p != nullptr) {
        XiPositionGuard garde(p);
        for (bool encore = XiPremier(p, 4); encore; encore = XiSuivant(p, 4)) {
            FPonderationsParRang.push_back(XiNumeroCourant(p));
            FPonderations->addItem(QString::fromStdString(LibellePonderationCourante()));
        }
    }
    for (TQxbsSkinComboBox* c : {FDurees, FPeriodes, FPonderations})
        c->setCurrentIndex(0);
    // Qt sends activated for a choice of the user and not for setCurrentIndex, so the initial
    // index set above does not reset the states and brushes.
    connect(FPeriodes, &QComboBox::activated, this, [this](int item) { ComboBoxPeriodeChange(item); });

    FPanelProprietes =
        boite("panelproprietesplacement", "FicExtCoursPropriétésDePlacement", xD, 120, Droite, 70);
    FFixes = coche(FPanelProprietes, "CbCoursFixes", "FicExtCoursCoursfixes", 10, 22, Droite - 20);
    FVariables = coche(FPanelProprietes, "CbCoursVariables", "FicExtCoursCoursvariables", 10, 44, Droite - 20);
    // The box passes itself, so that one handler can tell which of the two to untick.
    FFixes->OnClick = [this](QObject*) { CbPPlacementClick(FFixes); };
    FVariables->OnClick = [this](QObject*) { CbPPlacementClick(FVariables); };

    FPanelSites = boite("PanelSites", "FicExtCoursParametres", xD, 200, Droite, 286);
    auto* avec = new QLabel(TexteTraduit("FicExtCoursAvecParametres"), FPanelSites);
    avec->setObjectName(QStringLiteral("LabelAvecParametres"));
    avec->setWordWrap(true);
    avec->setGeometry(8, 20, Droite - 16, 32);
    FListeSites = new TQxSkinListe(FPanelSites);
    FListeSites->setObjectName(QStringLiteral("ListeParametres"));
    FListeSites->setGeometry(8, 56, Droite - 16, 222);
    RemplirListeSites();

    // Bottom: the limit box and the buttons.
    const int32_t largeur = xD + Droite + Marge;
    FDepuisListe = coche(zone, "CheckBoxDepuisListeCours", "FicExtCoursExtraireListeCourante", Marge + 2, 500, 360);
    // Written to the shared state at each click; unlike the other boxes it is not read again when
    // the extraction runs.
    FDepuisListe->OnClick = [this](QObject*) { EtatExtraction().LimiterAuxExtraits = FDepuisListe->Checked(); };
    const char* clesBoutons[4] = {"FicExtCoursExtraire", "FicExtCoursAjouter", "FicExtCoursEnlever",
                                  "FicExtCoursAnnuler"};
    const char* nomsBoutons[4] = {"BtnExtraire", "BtnAjouter", "BtnEnlever", "BtnAnnuler"};
    // The index of the first three buttons is also the extraction mode they pass: 0 extract, 1
    // add, 2 remove.
    for (uint8_t i = 0; i < 4; ++i) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nomsBoutons[i]));
        b->SetCaption(TexteTraduit(clesBoutons[i]));
        // Placed from the right edge. With a width of 894 the last button runs from 790 to 888,
        // flush with the margin, and the third ends at 784: a gap of 6 pixels, against 3 between
        // the others.
        b->setGeometry(largeur - Marge - (4 - i) * 101 + (i == 3 ? 3 : 0), 496, 98, 25);
        if (i < 3)
            b->OnClick = [this, i](QObject*) { BtnExtraireClick(i); };
        FBoutons[i] = b;
    }
    DonnerRoleDialogue(*FBoutons[3], TBoutonDialogue::Annuler);
    // Cancelling, as closing the window, changes no course.
    FBoutons[3]->OnClick = [this](QObject*) { done(2); };
    FBoutons[0]->SetDefault(true);

    // The size is set before the lists are refreshed, because MettreAJourListesExtraction measures
    // the client height to place the sites.
    SetClientWidth(largeur);
    SetClientHeight(Hauteur);

    // The selection is given back when the window goes; the context starts empty.
    SauverSelectionCours(FSelectionSauvee);
    InitialiserContexteCours(ContexteCreation());
    MettreAJourListesExtraction();
    // Starts with no brush and no mark, and so with the two range buttons disabled.
    EffacerMarques();
}

TFicheExtractionCours::~TFicheExtractionCours()
{
    // Freed by its owner rather than by the free-standing forms: the registry forgets it.
    RetirerFicheFlottante(this);
    // Cleared only if it still points here, so that another window registered meanwhile is kept.
    if (fec::Instance() == this)
        fec::Instance() = nullptr;
    // Hiding the dialog while it goes moves the focus out of the edits: no handler may run by then.
    for (TQxbsSkinNumericEdit* e : FMinimums) {
        e->disconnect(this);
        e->removeEventFilter(this);
    }
    FLabelPlaces->removeEventFilter(this);
    FLabelIndisponibles->removeEventFilter(this);
    // With no course table there is no selection to give back and no list to refresh.
    if (TableCoursCourante() != nullptr) {
        RestaurerSelectionCours(FSelectionSauvee, &ContexteCoursCourant());
        fec::ActualiserListeCoursAffichee();
    }
    // The criteria shared with the rest of the program are emptied, so that no chosen site or
    // resource stays behind in the creation context or the extraction state.
    EtatExtraction().Sites.clear();
    EtatExtraction().CritereSites = false;
    InitialiserContexteCours(ContexteCreation());
    EtatEditionCours().ModeEditionCours = ModeEdition::Cours;
}

// The marks are flags, so a cell could hold both: red is tested first and wins. Colours are
// written in BGR order, which makes 0xFF0000 blue.
QColor TFicheExtractionCours::CouleurMarque(uint32_t valeur)
{
    const uint32_t drapeaux = valeur & MarqueExtraction::Masque;
    if ((drapeaux & MarqueExtractionCours::Indisponible) != 0)
        return QCouleur(clRed);
    if ((drapeaux & MarqueExtractionCours::Place) != 0)
        return QCouleur(0xFF0000); // blue
    return QCouleur(CouleurGrilleGrise);
}

// ---- The six lists ----

void TFicheExtractionCours::ConstruireListes()
{
    // List 1 holds the subject, lists 2 to 6 the teachers, groups, classes, parts and rooms. The
    // rows store no text: they are drawn from the nodes of ContexteCreation, where list n shows
    // the nodes of genre n - 1. A change of the context therefore needs
    // MettreAJourListesExtraction to fix the row counts and repaint.
    FListes->SetListCount(6);
    FListes->SetVokOptions(static_cast<TVokOptions>(FListes->VokOptions() | AvecSuppression | AvecCreation |
                                                    AvecModification));
    FListes->SupprimerColonnes();
    // Shared by the six lists: the parent of the inner list tells which one is being drawn. The
    // second column gets no title.
    const auto titre = [this](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        const int32_t n = FListes->NumeroListe(liste->parentWidget());
        QPainter* p = liste->Canvas();
        if (n < 1 || n > 6 || p == nullptr || colonne != 0)
            return;
        const QImage ajout = ImageAjoutItemListes(FListes);
        p->drawImage(QPoint(r.left() + 1, r.top() + (r.height() - ajout.height()) / 2), ajout);
        QFont police = p->font();
        police.setBold(false);
        police.setPointSize(8);
        p->setFont(police);
        p->setPen(Qt::black);
        p->drawText(r.adjusted(1 + ajout.width() + 2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    TexteTraduit(fec::TitresListes[n - 1]));
    };
    // Leaves 20 pixels for the second column and 1 more: 263 of the 284 pixels of the lists.
    FListes->AjouterColonne(
        "1", FListes->width() - 20 - 1, titre, titre,
        [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = FListes->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            if (p == nullptr || n < 1)
                return;
            // Rows count from 0 and ranks from 1. An empty list still has one row, for which no
            // node is found and nothing is drawn.
            const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(n - 1), ContexteCreation());
            if (noeud == nullptr || noeud->Ressource == 0)
                return;
            QFont police = p->font();
            police.setBold(true);
            police.setPointSize(8);
            p->setFont(police);
            p->setPen(Qt::black);
            std::string texte = TexteLigne(n, ligne);
            // Measured after the bold font is set, because the suffix is fitted to the width the
            // text really takes.
            const QFontMetrics mesure(p->font());
            texte = TexteAvecSuffixeCreation(texte, uint8_t(noeud->Valeur), r.width(), [&mesure](const std::string& t) {
                return mesure.horizontalAdvance(QString::fromStdString(t));
            });
            p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(texte));
        },
        [this](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            EditerLigneExtraction(FListes->NumeroListe(liste->parentWidget()), ligne);
            // One choice per click: the chooser does not open again after a choice or a refusal.
            continuer = false;
        });
    // An empty column with no title, drawing or editing.
    FListes->AjouterColonne("2", 20, nullptr, nullptr, nullptr, nullptr);
    FListes->SurSelection = [this](QObject* objet) {
        MultiListesSurSelection(FListes->NumeroListe(qobject_cast<QWidget*>(objet)));
    };
    FListes->SurSuppression = [this](QObject* objet) {
        auto* l = qobject_cast<TQxSkinListe*>(objet);
        const int32_t n = FListes->NumeroListe(l);
        if (l == nullptr || n < 1 || l->NombreLignesSelectionnees() == 0)
            return;
        // The first selected row gives the rank of the node. The pointer is not used after the
        // removal, which may take that node out of the chain.
        const TNoeudContexte* noeud =
            NoeudDeRangDansGenre(uint32_t(l->LigneSelectionnee(1)) + 1, uint8_t(n - 1), ContexteCreation());
        if (noeud != nullptr && noeud->Ressource != 0)
            RetirerEntreeContexte(noeud->Genre, noeud->Ressource, noeud->Valeur);
        // Done even when nothing was removed, so the row counts match the context in both cases.
        MettreAJourListesExtraction();
        FGrille->RafraichirGrille();
    };
}

std::string TFicheExtractionCours::TexteLigne(int32_t liste, int32_t ligne) const
{
    if (liste < 1 || liste > 6 || ligne < 0)
        return {};
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), ContexteCreation());
    if (noeud == nullptr || noeud->Ressource == 0)
        return {};
    std::string texte;
    // Node genres count the subject as 0, resource genres start at the teachers, hence one less
    // than in the lookup above: list 2 gives 0, list 6 gives 4. List 1 would give -1 and is held
    // at 0, which its branch does not use.
    const uint8_t genre = uint8_t(std::max(liste - 2, 0));
    if (liste == 1) {
        // The subject without name leaves the text empty, where the other lists write a word for
        // "none".
        if (noeud->Ressource != MatiereSansNom())
            texte = TexteMatiereCreation(CodeMatiere(noeud->Ressource), LibelleMatiere(noeud->Ressource));
    } else if (noeud->Ressource == RessourceSansNom(genre)) {
        // The French word agrees with the list: masculine for teachers and groups, feminine for
        // classes, parts and rooms.
        texte = TraduireCle(liste <= 3 ? "FicExtCoursAucun" : "FicExtCoursAucune");
    } else {
        NomRessource(genre, noeud->Ressource, 0, texte, 0);
        // With sites, once the rooms' tab was the last to give its genre, each name tells its count.
        if (InfosBase().ParametresSites.ModeSites != 0 && fec::GenreOngletCourant() == GenreRessource::Salle)
            texte += " " + std::to_string(noeud->Occurrences);
    }
    return texte;
}

void TFicheExtractionCours::MultiListesSurSelection(int32_t liste)
{
    // The chooser a row edit opens then stands beside the lists.
    PlacerAuProchainAffichage() = true;
    if (liste < 2 || liste > 6)
        return;
    // Forgotten before the tests below, so an empty selection or a row without resource does not
    // leave the previous resource remembered.
    FRessourceSelection = 0;
    FPositionSelection = 0;
    TQxSkinListe* l = FListes->Liste(liste);
    if (l == nullptr || l->NombreLignesSelectionnees() == 0)
        return;
    ContexteCours& contexte = ContexteCreation();
    const TNoeudContexte* noeud =
        NoeudDeRangDansGenre(uint32_t(l->LigneSelectionnee(1)) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr || noeud->Ressource == 0)
        return;
    FRessourceSelection = noeud->Ressource;
    // The place of the node in the whole chain, not its rank within its genre.
    FPositionSelection = PositionNoeud(contexte.Noeuds, noeud);
}

void TFicheExtractionCours::EditerLigneExtraction(int32_t liste, int32_t ligne)
{
    // The chooser receives the rectangle of the lists in screen coordinates, to be placed against
    // them. When the edit reports no change, nothing is refreshed.
    if (!EditerLigneContexteCreation(liste, ligne, QRect(FListes->mapToGlobal(QPoint(0, 0)), FListes->size()), true))
        return;
    MettreAJourListesExtraction();
    FGrille->RafraichirGrille();
}

// To be called after each change of ContexteCreation: sets the row counts, enables the "at least
// one or all" choice and lays the right column out again.
void TFicheExtractionCours::MettreAJourListesExtraction()
{
    const ContexteCours& contexte = ContexteCreation();
    FListes->setUpdatesEnabled(false);
    // At least one row per list, even with no node, so there is still a row to open. Painting is
    // held back until the six counts are right.
    for (int32_t n = 1; n <= 6; ++n)
        FListes->ChangerNombreLignes(n, int32_t(std::max<uint32_t>(contexte.NombreGenre[n - 1], 1)));
    FListes->setUpdatesEnabled(true);
    FListes->RafraichirListes();
    // Beyond the five resource headers, at least two resources.
    const bool plusieurs = contexte.NombreNoeuds > contexte.NombreGenre[GenreNoeud::Matiere] &&
                           contexte.NombreNoeuds - contexte.NombreGenre[GenreNoeud::Matiere] > 6;
    FPanelNbRessources->setEnabled(plusieurs);
    FAuMoinsUne->setEnabled(plusieurs);
    FToutes->setEnabled(plusieurs);
    FPanelProprietes->setVisible(NombrePeriodes() > 2);
    FPanelSites->setVisible(InfosBase().ParametresSites.ModeSites != 0);
    // The sites stand under the placement box when it shows, at its place otherwise.
    const int32_t haut = FPanelProprietes->isVisibleTo(this) ? FPanelProprietes->geometry().bottom() + 10
                                                               : FPanelProprietes->y();
    // With a client height of 540 the sites end at 490. Under the placement box they start at 189
    // + 10 = 199 and are 291 high; without it they start at 120 and are 370 high.
    const int32_t bas = ZoneClient()->height() - 6 - 44;
    FPanelSites->setGeometry(FPanelSites->x(), haut, FPanelSites->width(), std::max(bas - haut, 80));
    FListeSites->resize(FListeSites->width(), std::max(FPanelSites->height() - 64, 20));
}

// ---- The sites ----

void TFicheExtractionCours::RemplirListeSites()
{
    TEtatExtraction& e = EtatExtraction();
    // The ticks are cleared along with the rows; with no site table the list stays empty.
    e.Sites.clear();
    e.CritereSites = false;
    FSites.clear();
    if (HandleSites() != nullptr)
        for (uint32_t n : cadre::NumerosDansIndex(HandleSites(), IndexSiteNom))
            FSites.push_back(n);
    // The column and the handlers are set up at the first filling only, so a second call would
    // refill the rows without adding another column.
    if (FListeSites->NombreColonnes() == 0) {
        FListeSites->Liste()->SetFixedRows(0);
        // Rows are not selected: a click toggles the site's tick, and the tick shows the choice.
        FListeSites->Liste()->SetVokOptions(SansSelection);
        FListeSites->AjouterColonne(
            "1", FListeSites->width() - 20 - 2, nullptr, nullptr,
            [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerSite(l, ligne, rect);
            },
            nullptr, std::string());
        FListeSites->OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t x, int32_t y) {
            // Turned into an index in FSites by taking off the fixed rows; a click outside the
            // rows is refused by SiteClick.
            if (b == Qt::LeftButton)
                SiteClick(FListeSites->Liste()->CelluleAuPoint(x, y).Y - FListeSites->Liste()->FixedRows());
        };
    }
    FListeSites->InitialiserLignes(int32_t(FSites.size()), 0, 0);
    FListeSites->Liste()->update();
}

void TFicheExtractionCours::DessinerSite(TVokStringList* liste, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const int32_t i = ligne - liste->FixedRows();
    if (p == nullptr || i < 0 || size_t(i) >= FSites.size())
        return;
    p->save();
    p->fillRect(rect, Qt::white);
    p->setPen(Qt::black);
    std::string nom;
    if (void* s = HandleSites(); s != nullptr) {
        // Drawing moves the site table to another record, so its position is guarded for the code
        // that was reading it. A record that cannot be read leaves the name empty.
        XiPositionGuard garde(s);
        if (XiLireArticle(s, FSites[size_t(i)]))
            nom = NomDuSiteCourant();
    }
    const QImage& coche = fec::CocheVerte();
    const std::vector<uint32_t>& choisis = EtatExtraction().Sites;
    if (std::binary_search(choisis.begin(), choisis.end(), FSites[size_t(i)]))
        p->drawImage(rect.left() + 4, rect.top() + (rect.height() - coche.height()) / 2, coche);
    QRect texte = rect;
    // The room of the tick is kept on rows without one too, so the names stay aligned.
    texte.setLeft(rect.left() + coche.width() + 4);
    DessinerTexteCellule(*p, texte, 0, 2, QString::fromStdString(nom), DT_LEFT | DT_SINGLELINE);
    p->restore();
}

void TFicheExtractionCours::SiteClick(int32_t ligne)
{
    if (ligne < 0 || size_t(ligne) >= FSites.size())
        return;
    TEtatExtraction& e = EtatExtraction();
    fec::Basculer(e.Sites, FSites[size_t(ligne)]);
    // The criterion follows the ticks: unticking the last site turns it off.
    e.CritereSites = !e.Sites.empty();
    FListeSites->RedessinerLigne(ligne + FListeSites->Liste()->FixedRows());
}

// ---- The place grid ----

void TFicheExtractionCours::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    if (colonne < 0 || ligne < 0 || uint32_t(ligne) >= FPlacesParJour)
        return;
    // The grid runs down the days: with 10 places a day, column 2 and row 3 give 23.
    const uint32_t i = uint32_t(ligne) + uint32_t(colonne) * FPlacesParJour;
    if (i >= FMarques[0].size())
        return;
    // The left half shows the first week and the right half the second. The right one takes the
    // odd pixel: a width of 15 splits into 7 and 8.
    const QRect gauche(rect.left(), rect.top(), rect.width() / 2, rect.height());
    const QRect droite(rect.left() + rect.width() / 2, rect.top(), rect.width() - rect.width() / 2, rect.height());
    peintre.fillRect(gauche, CouleurMarque(FMarques[0][i]));
    peintre.fillRect(droite, CouleurMarque(FMarques[1][i]));
}

// Puts the brush down as well as wiping both weeks, so a caller that takes a brush must set
// FPinceau after this call.
void TFicheExtractionCours::EffacerMarques()
{
    FPinceau = 0;
    for (std::vector<uint32_t>& m : FMarques)
        std::fill(m.begin(), m.end(), 0);
    ActiverPlages();
    FGrille->RafraichirGrille();
}

void TFicheExtractionCours::ActiverPlages()
{
    const auto rouge = [](const std::vector<uint32_t>& m) {
        return std::any_of(m.begin(), m.end(), [](uint32_t v) { return (v & MarqueExtractionCours::Indisponible) != 0; });
    };
    // A red mark in either week is enough. Blue marks do not count, as the range choice bears on
    // the unavailable places.
    const bool avec = rouge(FMarques[0]) || rouge(FMarques[1]);
    FChevauchant->setEnabled(avec);
    FDansPlage->setEnabled(avec);
}

// Starts a stroke, provided a brush is held and the cell lies in the grid. Whether the stroke
// paints or erases is decided here, from the first cell, and holds until the button is released.
void TFicheExtractionCours::SourisEnfoncee(int32_t colonne, int32_t rangee)
{
    if (FPinceau == 0 || colonne < 0 || rangee < 0 || uint32_t(rangee) >= FPlacesParJour ||
        uint32_t(colonne) >= FJours)
        return;
    FDepart = FCouvert = QRect(colonne, rangee, 1, 1);
    FPlaceDepart = FDernierePlace = uint32_t(rangee) + uint32_t(colonne) * FPlacesParJour;
    // FPremierMouvement makes the first call of SourisDeplacee paint the starting cell, which it
    // would otherwise skip as the place already treated.
    FPeinture = FPremierMouvement = true;
    // Both weeks are painted: a cell that holds the brush's mark in both is erased.
    FEffacer = (FMarques[0][FPlaceDepart] & MarqueExtractionCours::Masque) == FPinceau && (FMarques[1][FPlaceDepart] & MarqueExtractionCours::Masque) == FPinceau;
    // The state before the stroke: each move starts again from it.
    for (int32_t s = 0; s < 2; ++s)
        FSauvees[s] = FMarques[s];
    SourisDeplacee(colonne, rangee);
}

void TFicheExtractionCours::SourisDeplacee(int32_t colonne, int32_t rangee)
{
    if (!FPeinture)
        return;
    // A pointer dragged out of the grid counts as its nearest cell: with 5 days, column 7 becomes
    // 4.
    colonne = std::clamp<int32_t>(colonne, 0, int32_t(FJours) - 1);
    rangee = std::clamp<int32_t>(rangee, 0, int32_t(FPlacesParJour) - 1);
    const uint32_t place = uint32_t(rangee) + uint32_t(colonne) * FPlacesParJour;
    // The mouse moves many times within one cell; nothing is recomputed until the cell changes.
    if (!FPremierMouvement && place == FDernierePlace)
        return;
    FPremierMouvement = false;
    const QRect ancien = FCouvert;
    // The smaller and larger coordinates are taken apart, so the rectangle is right whichever way
    // the mouse goes. Both corners belong to it.
    FCouvert = QRect(QPoint(std::min(FDepart.left(), colonne), std::min(FDepart.top(), rangee)),
                     QPoint(std::max(FDepart.left(), colonne), std::max(FDepart.top(), rangee)));
    FDernierePlace = place;
    AppliquerTrait();
    // The former rectangle is repainted too, because the cells the stroke has just left return to
    // their earlier colour.
    FGrille->InvaliderCellules(ancien.united(FCouvert));
}

// Rebuilds the marks from the saved state, then applies the brush to the whole rectangle. That way
// a stroke that shrinks gives back the cells it no longer covers.
void TFicheExtractionCours::AppliquerTrait()
{
    for (int32_t s = 0; s < 2; ++s)
        FMarques[s] = FSauvees[s];
    for (int32_t c = FCouvert.left(); c <= FCouvert.right(); ++c)
        for (int32_t r = FCouvert.top(); r <= FCouvert.bottom(); ++r) {
            const uint32_t i = uint32_t(r) + uint32_t(c) * FPlacesParJour;
            // Both weeks receive the same change, and only the bit of the brush is touched.
            for (std::vector<uint32_t>& m : FMarques)
                if (i < m.size())
                    m[i] = FEffacer ? (m[i] & ~FPinceau) : (m[i] | FPinceau);
        }
}

void TFicheExtractionCours::SourisRelachee()
{
    if (!FPeinture)
        return;
    FPeinture = false;
    // The range buttons are brought up to date once, at the end of the stroke, rather than at each
    // cell.
    ActiverPlages();
}

// ---- Brushes and states ----

void TFicheExtractionCours::BtnPlacesClick()
{
    // FGardePinceaux is true while a brush handler may run, and false during one, so that lifting
    // the other button cannot start its handler in the middle of this one.
    if (!FGardePinceaux)
        return;
    FGardePinceaux = false;
    EffacerMarques();
    if (FBtnPlaces->EstEnfonce()) {
        FChevauchant->setEnabled(false);
        FDansPlage->setEnabled(false);
        // After EffacerMarques, which has just set the brush to 0.
        FPinceau = MarqueExtractionCours::Place;
        FBtnIndisponibles->AffecterEnfonce(false);
        fec::FixerCurseur(FGrille, 17);
        // The boxes follow the brush unless EtatClick made the call and is setting them itself, or
        // a fortnight has fixed them. They are enabled again here because the red brush, lifted
        // just above without its handler, may have disabled them.
        if (FGardeEtats && FEtatsLibres) {
            for (int32_t i = 0; i < 4; ++i) {
                FEtats[i]->setEnabled(true);
                FEtats[i]->CocherSansNotification(i < 2);
            }
        }
    } else if (FEtatsLibres) {
        // Releasing the blue brush unticks locked and placed, the two boxes it had ticked; the
        // other two are left as they are.
        FEtats[0]->CocherSansNotification(false);
        FEtats[1]->CocherSansNotification(false);
    }
    FGardePinceaux = true;
}

void TFicheExtractionCours::BtnIndisponiblesClick()
{
    if (!FGardePinceaux)
        return;
    FGardePinceaux = false;
    EffacerMarques();
    if (FBtnIndisponibles->EstEnfonce()) {
        // Set after the marks are wiped, as for the blue brush. Switching brushes therefore starts
        // from an empty grid.
        FPinceau = MarqueExtractionCours::Indisponible;
        FBtnPlaces->AffecterEnfonce(false);
        fec::FixerCurseur(FGrille, 22);
        if (FGardeEtats && FEtatsLibres)
            for (TQxSkinCheckBox* c : FEtats) {
                // The course states do not combine with unavailable places: they are unticked and
                // closed while the red brush is held, and releasing it opens them again, unticked.
                c->setEnabled(false);
                c->CocherSansNotification(false);
            }
    } else if (FEtatsLibres) {
        for (TQxSkinCheckBox* c : FEtats)
            c->setEnabled(true);
    }
    FGardePinceaux = true;
}

// Keeps two pairs apart: locked and placed on one side, not placed and failed on the other.
// Ticking a box of one pair unticks the other pair and presses or lifts the blue brush to match.
// Ticking placed also ticks locked, and ticking not placed also ticks failed, but not the reverse.
void TFicheExtractionCours::EtatClick(int32_t indice)
{
    if (!FGardeEtats)
        return;
    // False during the call, which keeps BtnPlacesClick from ticking both boxes when only locked
    // was chosen.
    FGardeEtats = false;
    const auto baisser = [this](bool enfonce) {
        // A button already in the wanted state is left alone: running its handler would wipe the
        // marks painted so far.
        if (FBtnPlaces->EstEnfonce() == enfonce)
            return;
        FBtnPlaces->AffecterEnfonce(enfonce);
        BtnPlacesClick();
    };
    TQxSkinCheckBox *verrouilles = FEtats[0], *places = FEtats[1], *nonPlaces = FEtats[2], *echec = FEtats[3];
    const bool coche = FEtats[indice]->Checked();
    switch (indice) {
    case 0:
    case 1:
        if (coche) {
            if (indice == 1)
                verrouilles->CocherSansNotification(true);
            nonPlaces->CocherSansNotification(false);
            echec->CocherSansNotification(false);
            // Unticking one box of the pair lifts the brush only if the other is unticked too.
            baisser(true);
        } else if (!(indice == 0 ? places : verrouilles)->Checked()) {
            baisser(false);
        }
        break;
    case 2:
    case 3:
        if (coche) {
            verrouilles->CocherSansNotification(false);
            places->CocherSansNotification(false);
            baisser(false);
            if (indice == 2)
                echec->CocherSansNotification(true);
        }
        break;
    default: break;
    }
    FGardeEtats = true;
}

void TFicheExtractionCours::ComboBoxPeriodeChange(int32_t item)
{
    // A chosen fortnight exists only for placed courses.
    const bool quinzaine = item == 1 || item == 2;
    // Set before the brush handlers run below, so that they leave the boxes as fixed here: locked
    // and placed ticked and closed for a fortnight, all open and unticked otherwise.
    FEtatsLibres = !quinzaine;
    for (int32_t i = 0; i < 4; ++i) {
        FEtats[i]->setEnabled(!quinzaine);
        FEtats[i]->CocherSansNotification(quinzaine && i < 2);
    }
    // Both buttons are lifted and their handlers called in turn, so a change of period also wipes
    // the painted marks and puts the brush down.
    FBtnPlaces->AffecterEnfonce(false);
    BtnPlacesClick();
    FBtnIndisponibles->AffecterEnfonce(false);
    BtnIndisponiblesClick();
    FGrille->RafraichirGrille();
}

void TFicheExtractionCours::CbPPlacementClick(TQxSkinCheckBox* coche)
{
    // The two boxes exclude each other, but both may be unticked, which means no criterion on the
    // placement.
    if (coche->Checked())
        (coche == FFixes ? FVariables : FFixes)->CocherSansNotification(false);
}

void TFicheExtractionCours::MinimumChange(int32_t genre)
{
    // Read from the text at each change: an edit emptied while typing counts 0 until a digit is
    // entered.
    const uint32_t v = fec::Minimum(FMinimums[genre]->text());
    (genre == 0 ? FEtat.MinimumProfesseurs : genre == 1 ? FEtat.MinimumClasses : FEtat.MinimumSalles) = v;
}

bool TFicheExtractionCours::eventFilter(QObject* objet, QEvent* evenement)
{
    // A click on a brush's label toggles its button.
    if (evenement->type() == QEvent::MouseButtonRelease && objet->property("indisponible").isValid()) {
        const bool indisponible = objet->property("indisponible").toBool();
        TQxFlatBoutonImage* bouton = indisponible ? FBtnIndisponibles : FBtnPlaces;
        // The button is toggled first, because the handlers read its new state.
        bouton->AffecterEnfonce(!bouton->EstEnfonce());
        indisponible ? BtnIndisponiblesClick() : BtnPlacesClick();
        return true;
    }
    // Enter in a minimum edit takes its value and goes to "Extraire".
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // The key is consumed even when the edit is empty, so Enter does not reach the dialog from
        // here; the focus then stays in the edit.
        for (int32_t g = 0; g < 3; ++g)
            if (objet == FMinimums[g] && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
                if (!FMinimums[g]->text().isEmpty()) {
                    MinimumChange(g);
                    FBoutons[0]->setFocus();
                }
                return true;
            }
    }
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

// ---- Applying ----

void TFicheExtractionCours::BtnExtraireClick(uint8_t tag)
{
    // The three buttons are closed for the length of the work, so a second click cannot start it
    // again. They are not reopened, since the window ends here and the next opening builds
    // another.
    if (!FBoutons[0]->isEnabled())
        return;
    for (uint8_t i = 0; i < 3; ++i)
        FBoutons[i]->setEnabled(false);
    TEtatExtraction& e = EtatExtraction();
    // The tag of the button is the mode, held at the last one.
    e.Mode = std::min<uint8_t>(tag, ModeExtraction::Enlever);
    ContexteCours& contexte = ContexteCreation();
    TCriteresExtractionCours k;
    // The index is the number of steps: item 3 asks for courses of 3 steps, and item 0 passes 0,
    // which stands for no duration criterion.
    const int32_t duree = FDurees->currentIndex();
    FEtat.CritereDuree = duree > 0;
    if (FEtat.CritereDuree)
        contexte.Duree = uint32_t(duree);
    k.Duree = FEtat.CritereDuree ? uint32_t(duree) : 0;
    const int32_t frequence = FPeriodes->currentIndex();
    FEtat.CritereFrequence = frequence > 0;
    if (FEtat.CritereFrequence)
        contexte.Periode = uint8_t(frequence - 1);
    // Week A is 0, so the absence of a criterion needs -1: item 2, week B, gives 1 and item 0
    // gives -1.
    k.Periode = FEtat.CritereFrequence ? frequence - 1 : -1;
    const int32_t ponderation = FPonderations->currentIndex();
    // The index is checked against the numbers read at the construction before the rank, one less,
    // is used.
    FEtat.CriterePonderation = ponderation > 0 && size_t(ponderation) <= FPonderationsParRang.size();
    k.Ponderation = FEtat.CriterePonderation ? FPonderationsParRang[size_t(ponderation) - 1] : 0;
    // Boxes in a hidden panel do not count. isVisibleTo gives the panel's own state, whether or
    // not the window is on screen.
    FEtat.CritereProprietePlacement = FPanelProprietes->isVisibleTo(this) && (FFixes->Checked() || FVariables->Checked());
    k.AvecProprietes = FEtat.CritereProprietePlacement;
    k.Fixes = FFixes->Checked();
    k.Variables = FVariables->Checked();
    // Kept in the state that outlives the window, for the next opening.
    FEtat.CoursEntierementDansPlage = FDansPlage->Checked();
    k.EntierementDansPlage = FEtat.CoursEntierementDansPlage;
    k.Verrouilles = FEtats[0]->Checked();
    k.Places = FEtats[1]->Checked();
    k.NonPlaces = FEtats[2]->Checked();
    k.EnEchec = FEtats[3]->Checked();
    k.NombreProfesseurs = FEtat.MinimumProfesseurs;
    k.NombreClasses = FEtat.MinimumClasses;
    k.NombreSalles = FEtat.MinimumSalles;
    k.AuMoinsUneRessource = FAuMoinsUne->Checked();
    // Walks the whole chain of nodes and skips those with no resource, which are the headers of
    // the genres. The genre of the node is turned into the resource's own, which does not count
    // the subject.
    for (const TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant) {
        if (n->Ressource == 0)
            continue;
        if (n->Genre == GenreNoeud::Matiere) {
            // The subject without name stands for no subject.
            if (n->Ressource != MatiereSansNom())
                k.Matieres.push_back(n->Ressource);
        } else {
            k.Ressources.push_back(TRessourceChoisie{RangDeGenre(n->Genre), n->Ressource});
        }
    }
    e.CritereSites = !e.Sites.empty();
    // The extraction reads the week-1 values.
    e.GrilleCours = FMarques[0];
    // The criteria are captured by reference, so the extraction has to end before this method
    // does. The grid copied into the shared state is emptied right after.
    ExecuterSousPatience(TraduireCle("WinExtraExtractionEnCours"), [&k] { AppliquerExtractionCours(k); });
    e.GrilleCours.clear();
    // Closes the dialog without freeing it: OuvrirExtractionCours still holds it. What follows
    // touches the shared selection and the displayed list, not the controls.
    done(1);
    RestaurerSelectionCours(fec::SelectionCourante(), nullptr);
    fec::ActualiserListeCoursAffichee();
    // In consultation mode the base is not marked as modified.
    if (!cadre::ModeConsultation())
        MarquerBaseModifiee();
}

// ---- Opening ----

TFicheExtractionCours* FicheExtractionCours()
{
    return fec::Instance();
}

void OuvrirExtractionCours()
{
    if (TableCoursCourante() == nullptr)
        return;
    // The window of the last opening goes now; one still open (not yet waiting) is left alone.
    if (TFicheExtractionCours* laissee = fec::Instance(); laissee != nullptr) {
        // The removal fails for a window that is not among the waiting ones, hence still open: the
        // command then does nothing, so two of them do not share the same state.
        if (!RetirerFicheFlottante(laissee))
            return;
        // Deleted before the new one is built: its destructor restores the selection and resets
        // the edition mode and the creation context, which would undo what the new constructor
        // sets up.
        delete laissee;
    }
    TFicheExtractionCours* fiche = CreerFicheHabillee<TFicheExtractionCours>().release();
    // Recorded before the modal display, so that FicheExtractionCours and a second call of the
    // command find the window while it is open.
    fec::Instance() = fiche;
    // Returns once the dialog is closed. The instance is compared again afterwards, as the window
    // may have been freed meanwhile; if the registry does not take it, nobody else would free it
    // and it is deleted here.
    fiche->AfficherModal();
    // Hidden by its buttons or its close box, it waits among the free-standing forms until the idle pass
    // or the next opening frees it; its going gives the selection back.
    if (fec::Instance() == fiche && !EnregistrerFicheFlottante(fiche, &fec::Instance()))
        delete fiche;
}

void InscrireFicheExtractionCours(std::function<void()>& definirExtraction)
{
    VOK_UNITE_INSCRITE();
    // Hands the opening command to the caller's hook; no window is created until the hook is
    // called.
    definirExtraction = OuvrirExtractionCours;
}
