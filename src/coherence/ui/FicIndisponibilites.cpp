/*
 * Shows the weekly unavailabilities behind a placement failure and lets the user paint them on a
 * grid of days by places. The constructors gather the failure's course and resources by genre,
 * leave out resources with no hard or optional unavailability in its weeks, then build the
 * controls. Each change in the chooser refills a pair of cell arrays, row 0 for weeks A and row 1
 * for weeks B, which drawing reads and painting edits. A stroke works on that pair in memory until
 * the button is released, and then goes to the base. Brush and frequency are kept in the caller's
 * options object, so display, painting and writing consult the same settings.
 */
#include "coherence/ui/FicIndisponibilites.h"
#include "placement/model/ContextePlacementModele.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/panels/QxPuceTitre.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPuceTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/QxGrille.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/VuesDisponibilites.h"
#include "model/records/WinAffRessource.h"
#include "placement/model/ReglesPinceaux.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/ui/FicStand.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_indisponibilites {

// Resource pair: 0x40000000 hard, 0x20000000 optional, 0x10000000 wish, 0x08000000 every week.
constexpr uint32_t Dure = CaseAnnuelle::Genre2, Souple = CaseAnnuelle::Genre1, Voeu = CaseAnnuelle::Genre0,
                   ToutesSemaines = CaseAnnuelle::MemesSemaines;
// Course pair: besides the mask's own bits, what every resource of one genre of the failure holds in every
// week.
constexpr uint32_t CoursVoeu = CaseMasqueCours::Voeu, CoursGenreDur = 0x10000000, CoursGenreSouple = 0x08000000;
constexpr int32_t HauteurOptions = 45, LargeurColonne = 24, HauteurLigne = 8;

// Keeps the vector sorted and free of duplicates, which lower_bound relies on. Adding 5 to {3, 9}
// gives {3, 5, 9}, and adding 9 again changes nothing. A zero stands for no resource and is
// dropped, so callers can pass an absent partner without testing it.
void AjouterTrie(std::vector<uint32_t>& ensemble, uint32_t valeur)
{
    if (valeur == 0)
        return;
    const auto it = std::lower_bound(ensemble.begin(), ensemble.end(), valeur);
    if (it == ensemble.end() || *it != valeur)
        ensemble.insert(it, valeur);
}

// Whatever is neither teacher nor class comes out as a room, so a course must not be passed here.
// AppliquerPeinture calls it only in its branch for resources.
uint8_t GenreArticle(uint8_t genre)
{
    return genre == GenreIndispo::Professeur ? GA_Professeur : genre == GenreIndispo::Classe ? GA_Classe : GA_Salle;
}

// A hard or optional unavailability of the resource whose weeks meet the failure's.
bool RessourceAIndisponibilite(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines)
{
    // The visitor returns 1, and a walk that comes back non-zero counts as a hit. A hit on the
    // hard genre spares the second walk.
    for (uint8_t genreDispo : {GD_IndisponibiliteDure, GD_IndisponibiliteSouple})
        if (ParcourirDisponibilitesRessource(genre, ressource, genreDispo, false, semaines, false, nullptr,
                                             [](void*) { return 1; }) != 0)
            return true;
    return false;
}

std::string Nom(uint8_t genre, uint32_t ressource)
{
    std::string nom;
    NomRessource(genre, ressource, 0, nom, 0);
    return nom;
}

// The accessible variants of the stripes when the colour-blind option is on.
TColor RougeHachure() { return ModeDaltonien() != 0 ? TColor(0x000099) : TColor(0x0000FF); }
// TColor holds blue, green and red from the high byte down, so 0x00FFFF is yellow and 0x00CCFF the
// same with less green, closer to orange.
TColor JauneHachure() { return ModeDaltonien() != 0 ? TColor(0x00CCFF) : TColor(0x00FFFF); }

} // namespace fic_indisponibilites
namespace fin = fic_indisponibilites;

// ---- The chooser --------------------------------------------------------------------------------------

TSelectionneur::TSelectionneur(QWidget* panneau, bool ressourcesRetirees, const TEnsemblesIndisponibilites& ensembles,
                               std::function<void()> choixModifie)
    : FChoixModifie(std::move(choixModifie))
{
    // One course stands for the whole problem here: when it is the choice, RecalculerGrille and
    // AppliquerPeinture walk the problem's courses through the options rather than use this
    // number.
    if (!ensembles[GenreIndispo::Cours].empty())
        FCours = ensembles[GenreIndispo::Cours].front();
    // This order, classes then teachers then rooms, fixes the indexes of FChoix. Captions, combo
    // rows and ChoixCourant all count on it.
    for (uint8_t genre : {GenreIndispo::Classe, GenreIndispo::Professeur, GenreIndispo::Salle})
        for (uint32_t r : ensembles[genre])
            FChoix.emplace_back(genre, r);
    const size_t n = FChoix.size();
    const int32_t largeur = std::max(panneau->width(), 2);
    // The panel shows once something is chosen in it; a lone title only when resources were left out.
    panneau->show();
    int32_t hauteur = 0;
    // The click handler is attached after the initial state is set, so building a box cannot reach
    // ChoixModifie.
    const auto caseACocher = [&](const QString& texte, bool cochee, int32_t x) {
        auto* c = new TQxSkinCheckBox(panneau);
        c->SetCaption(texte);
        c->SetChecked(cochee);
        c->setGeometry(x, 0, largeur / 2, 20);
        c->OnClick = [this, c](QObject*) { ChoixModifie(c); };
        c->show();
        hauteur = 20;
        return c;
    };
    // The layout follows the number of possible choices: a title for one, two boxes for a course
    // with one resource or for two resources, a combo otherwise. A course with three resources
    // gives a combo of four rows. With neither course nor resource the combo is also used, holding
    // just its combined row.
    if ((FCours == 0 && n == 1) || (FCours != 0 && n == 0)) {
        FTitre = new TQxSkinPuceTitre(panneau);
        FTitre->SetCaption(FCours != 0 ? TexteTraduit("FicIndisponibilites_RS_Cours")
                                       : QString::fromStdString(fin::Nom(FChoix[0].first, FChoix[0].second)));
        FTitre->setGeometry(0, 0, largeur, 20);
        FTitre->show();
        hauteur = 20;
        // Overrides the show() above. DisposerGrille later tests whether the panel is hidden and
        // gives its room to the grid.
        panneau->setVisible(ressourcesRetirees);
    } else if (FCours != 0 && n == 1) {
        // Course and resource exclude each other, so just the course starts checked.
        FCase1 = caseACocher(TexteTraduit("FicIndisponibilites_RS_Cours"), true, 0);
        FCase2 = caseACocher(QString::fromStdString(fin::Nom(FChoix[0].first, FChoix[0].second)), false, largeur / 2);
    } else if (FCours == 0 && n == 2) {
        // Both boxes start checked, which ChoixCourant reads as the combined view of the two
        // resources.
        FCase1 = caseACocher(QString::fromStdString(fin::Nom(FChoix[0].first, FChoix[0].second)), true, 0);
        FCase2 = caseACocher(QString::fromStdString(fin::Nom(FChoix[1].first, FChoix[1].second)), true, largeur / 2);
    } else {
        // Row 0 is the course or, without one, the combined view; row i above it stands for
        // FChoix[i - 1].
        FCombo = new TQxbsSkinComboBox(panneau);
        FCombo->addItem(TexteTraduit(FCours != 0 ? "FicIndisponibilites_RS_Cours" : "FicIndisponibilites_RS_IndisposCombinees"));
        for (const auto& [genre, r] : FChoix)
            FCombo->addItem(QString::fromStdString(fin::Nom(genre, r)));
        FCombo->setCurrentIndex(0);
        FCombo->setGeometry(0, 0, largeur, 20);
        FCombo->show();
        // Connected last, because adding the first item to an empty combo already changes its
        // index. The callback leads to RecalculerGrille, which needs FSelectionneur, and that
        // pointer is not assigned until this constructor has returned.
        QObject::connect(FCombo, &QComboBox::currentIndexChanged, FCombo, [this] { ChoixModifie(nullptr); });
        hauteur = 20;
    }
    panneau->setFixedHeight(hauteur + 4);
}

// The controls are children of the panel but are deleted here, which detaches them from it. The
// chooser must therefore be destroyed before the panel. Pointers for layouts not used are null,
// and deleting null does nothing.
TSelectionneur::~TSelectionneur()
{
    delete FCase1;
    delete FCase2;
    delete FCombo;
    delete FTitre;
}

TQxSkinCheckBox* TSelectionneur::PremiereCase() const { return FCase1; }
TQxSkinCheckBox* TSelectionneur::SecondeCase() const { return FCase2; }
TQxbsSkinComboBox* TSelectionneur::Combo() const { return FCombo; }
TQxSkinPuceTitre* TSelectionneur::Titre() const { return FTitre; }

// Returns a genre and a number. A genre other than Cours names one resource, Cours with a number
// means the problem's courses, and Cours with 0 means the resources combined. As FCours is 0 when
// there is no course, the local pair serves for both of the last two.
std::pair<uint8_t, uint32_t> TSelectionneur::ChoixCourant() const
{
    const std::pair<uint8_t, uint32_t> cours{GenreIndispo::Cours, FCours};
    if (FCombo != nullptr) {
        const int32_t i = FCombo->currentIndex();
        // Covers row 0 as well as the -1 Qt gives when nothing is selected. Row 2 yields
        // FChoix[1].
        return i <= 0 || size_t(i) > FChoix.size() ? cours : FChoix[size_t(i - 1)];
    }
    if (FCase1 != nullptr && FCase2 != nullptr) {
        // The first box is enough to decide, since ChoixModifie keeps the two boxes opposed when
        // there is a course.
        if (FCours != 0)
            return FCase1->Checked() ? cours : FChoix[0];
        // Both resources checked: their unavailabilities together.
        if (FCase1->Checked() && FCase2->Checked())
            return {GenreIndispo::Cours, 0};
        // One box is kept checked, so the first being clear means the second is set.
        return FCase1->Checked() ? FChoix[0] : FChoix[1];
    }
    return FCours == 0 && FChoix.size() == 1 ? FChoix[0] : cours;
}

// The source is the box just clicked, or null when the combo changed. Any correction is made on
// the other box so that the user's click stands: with two resources, clearing the last checked box
// checks its neighbour.
void TSelectionneur::ChoixModifie(TQxSkinCheckBox* source)
{
    if (source != nullptr && FCase1 != nullptr && FCase2 != nullptr) {
        TQxSkinCheckBox* autre = source == FCase1 ? FCase2 : FCase1;
        // With the course the two boxes are a pair of radio buttons; with two resources one stays checked.
        if (FCase1->Checked() && FCase2->Checked() && FCours != 0)
            autre->SetChecked(false);
        else if (!FCase1->Checked() && !FCase2->Checked())
            autre->SetChecked(true);
    }
    if (FChoixModifie)
        FChoixModifie();
}

// ---- The window ---------------------------------------------------------------------------------------

TFormIndisponibilites::TFormIndisponibilites(IOptionsEditionIndisponibilites& options,
                                             const TypeDomaineHebdomadaire& semaines)
    : TFormAffichageVOK(nullptr), FOptions(options), FSemaines(semaines)
{
    // This value decides what is gathered: 1 takes the course alone, 2 the resources alone, 3
    // both. The two public forms of construction delegate here first, then add the resources and
    // call Creer.
    FGenreIndisponibilite = FOptions.LireGenreIndisponibilite();
    // A cursor of -1 starts the walk over the problem's courses; a single step is taken, as the
    // chooser needs just one course.
    int32_t curseur = -1;
    uint32_t cours = 0;
    if ((FGenreIndisponibilite == 1 || FGenreIndisponibilite == 3) && FOptions.CoursDuProblemeSuivant(curseur, cours))
        fin::AjouterTrie(FEnsembles[GenreIndispo::Cours], cours);
}

TFormIndisponibilites::TFormIndisponibilites(uint8_t genreEchec, IOptionsEditionIndisponibilites& options,
                                             const TypeDomaineHebdomadaire& semaines, uint32_t partenaire,
                                             uint8_t genrePartenaire, uint32_t ressourceEchec)
    : TFormIndisponibilites(options, semaines)
{
    // A genre beyond the array is ignored. When both resources have the same genre they share one
    // set, and the same number given twice is kept once.
    if (FGenreIndisponibilite >= 2) {
        if (genreEchec < FEnsembles.size())
            fin::AjouterTrie(FEnsembles[genreEchec], ressourceEchec);
        if (genrePartenaire < FEnsembles.size())
            fin::AjouterTrie(FEnsembles[genrePartenaire], partenaire);
    }
    // Must come before Creer, because the chooser takes its layout from the filtered sets and
    // FRetirees decides whether a lone title is shown.
    RetirerRessourcesSansIndisponibilite();
    Creer();
}

TFormIndisponibilites::TFormIndisponibilites(uint8_t genreEchec, IOptionsEditionIndisponibilites& options,
                                             const TypeDomaineHebdomadaire& semaines,
                                             const std::vector<uint32_t>& partenaires, uint8_t genrePartenaire,
                                             uint32_t ressourceEchec)
    : TFormIndisponibilites(options, semaines)
{
    if (FGenreIndisponibilite >= 2) {
        // When a course fails, the partners passed in are not used: the resources are read from
        // the course itself, and the course entry comes from the options in the delegated
        // constructor.
        if (genreEchec != GenreIndispo::Cours) {
            if (genreEchec < FEnsembles.size())
                fin::AjouterTrie(FEnsembles[genreEchec], ressourceEchec);
            // Partners are appended in the caller's order, zeros left out, and the chooser lists
            // them in that order.
            if (genrePartenaire < FEnsembles.size())
                for (uint32_t p : partenaires)
                    if (p != 0)
                        FEnsembles[genrePartenaire].push_back(p);
        } else {
            // The failing course's classes (a part counting as its class), teachers and rooms in the weeks.
            const auto ajouter = [this](uint8_t ensemble) {
                // The returned visitor carries its target set. Two parts of one class give a
                // single entry, because AjouterTrie drops the second occurrence, and a part whose
                // class is 0 adds nothing.
                return [this, ensemble](const TVisiteRessource& v) {
                    fin::AjouterTrie(FEnsembles[ensemble], v.Genre == GenreRessource::Partie ? ClasseDePartie(v.Ressource)
                                                                                            : v.Ressource);
                    return 0;
                };
            };
            ParcourirRessourcesDeGenreDuCours(ressourceEchec, GenreRessource::Classe, ajouter(GenreIndispo::Classe),
                                              FSemaines, false, false, nullptr);
            ParcourirRessourcesDeGenreDuCours(ressourceEchec, GenreRessource::Partie, ajouter(GenreIndispo::Classe),
                                              FSemaines, false, false, nullptr);
            ParcourirRessourcesDeGenreDuCours(ressourceEchec, GenreRessource::Professeur,
                                              ajouter(GenreIndispo::Professeur), FSemaines, false, false, nullptr);
            ParcourirRessourcesDeGenreDuCours(ressourceEchec, GenreRessource::Salle, ajouter(GenreIndispo::Salle),
                                              FSemaines, false, false, nullptr);
        }
    }
    RetirerRessourcesSansIndisponibilite();
    Creer();
}

// The chooser deletes controls that belong to PanelRessources, so it has to go while that panel
// still exists.
TFormIndisponibilites::~TFormIndisponibilites() { FSelectionneur.reset(); }

void TFormIndisponibilites::RetirerRessourcesSansIndisponibilite()
{
    // Courses are not filtered. FRetirees stays true once a set has shrunk: from three teachers of
    // whom one has no unavailability, two remain and the flag is set, whatever the later genres
    // give.
    for (uint8_t genre : {GenreIndispo::Professeur, GenreIndispo::Classe, GenreIndispo::Salle}) {
        auto& ensemble = FEnsembles[genre];
        const size_t avant = ensemble.size();
        std::erase_if(ensemble, [&](uint32_t r) { return !fin::RessourceAIndisponibilite(genre, r, FSemaines); });
        FRetirees = FRetirees || ensemble.size() != avant;
    }
}

void TFormIndisponibilites::Creer()
{
    SkinGroupBoxIndispos = new TQxSkinGroupBox(this);
    SkinGroupBoxIndispos->setObjectName(QStringLiteral("SkinGroupBoxIndispos"));
    SkinGroupBoxIndispos->SetCaption(TexteTraduit("FicIndisponibilites_RS_Indisponibilites"));
    SkinGroupBoxIndispos->setGeometry(0, 0, 260, 320);
    FControleHeberge = SkinGroupBoxIndispos;

    auto* options = new TQxSkinPanel(SkinGroupBoxIndispos);
    options->setObjectName(QStringLiteral("PanelOptionEdition"));
    options->SetBevelInner(TBevelCut::bvNone);
    options->SetBevelOuter(TBevelCut::bvNone);
    options->setGeometry(4, 16, 252, fin::HauteurOptions);
    // Builds a brush button with its label. The lambda on the button copies mode, since it
    // outlives this call.
    const auto pinceau = [&](const char* image, const char* cle, int32_t y, uint8_t mode) {
        auto* b = new TQxFlatBoutonImage(options);
        TQxFlatBoutonImage::ChargerImageBouton(*b, image);
        b->SetGroupIndex(2);
        b->setGeometry(2, y, 17, 17);
        b->OnClick = [this, mode](QObject*) { mode == 2 ? BtnIndisponibilitesClick() : BtnOptionnellesClick(); };
        auto* l = new QLabel(TexteTraduit(cle), options);
        l->setGeometry(22, y, 100, 17);
        // eventFilter recognises a brush's label by this property. The values are those of the
        // edition mode: 2 for hard, 1 for optional.
        l->setProperty("mode", int(mode));
        l->installEventFilter(this);
        return b;
    };
    BtnIndisponibilites = pinceau("PinceauRouge", "FicIndisponibilites_RS_IndispoDure", 2, 2);
    BtnOptionnelles = pinceau("PinceauOrange", "FicIndisponibilites_RS_IndispoSouple", 24, 1);
    // The frequency is 2 for every week, 0 for weeks A and 1 for weeks B. Only a button that ends
    // up checked writes it, so one being cleared cannot overwrite the new value.
    const auto radio = [&](const char* cle, int32_t x, uint8_t frequence) {
        auto* rb = new TQxSkinRadioButton(options);
        rb->SetCaption(TexteTraduit(cle));
        rb->setGeometry(x, 12, 40, 18);
        rb->OnClick = [this, rb, frequence](QObject*) {
            if (rb->Checked())
                FOptions.FixerFrequenceEdition(frequence);
        };
        return rb;
    };
    SkinRadioButtonH = radio("FicIndisponibilites_RS_FreqH", 126, 2);
    SkinRadioButtonQ1 = radio("FicIndisponibilites_RS_FreqQ1", 168, 0);
    SkinRadioButtonQ2 = radio("FicIndisponibilites_RS_FreqQ2", 210, 1);

    PanelRessources = new TQxSkinPanel(SkinGroupBoxIndispos);
    PanelRessources->setObjectName(QStringLiteral("PanelRessources"));
    PanelRessources->SetBevelInner(TBevelCut::bvNone);
    PanelRessources->SetBevelOuter(TBevelCut::bvNone);
    PanelRessources->setGeometry(4, 16 + fin::HauteurOptions, 252, 24);

    GrilleRessource = new TQxCustomGrille(SkinGroupBoxIndispos);
    GrilleRessource->setObjectName(QStringLiteral("GrilleRessource"));
    ConfigurerGrilleSemaine(*GrilleRessource);
    GrilleRessource->SetMinRowHeight(fin::HauteurLigne);
    GrilleRessource->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    GrilleRessource->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*GrilleRessource, cellule);
    };
    GrilleRessource->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                                 TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            GrilleRessourceSurGrilleMouseDown(c.Colonne, c.Ligne);
    };
    GrilleRessource->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        GrilleRessourceSurGrilleMouseMove(c.Colonne, c.Ligne);
    };
    // The button is not looked at: any release ends a stroke under way, and without one the
    // handler returns at once.
    GrilleRessource->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        GrilleRessourceSurGrilleMouseUp();
    };

    (FOptions.LireModeEdition() == 1 ? BtnOptionnelles : BtnIndisponibilites)->AffecterEnfonce(true);
    const uint8_t frequence = FOptions.LireFrequenceEdition();
    (frequence == 0 ? SkinRadioButtonQ1 : frequence == 1 ? SkinRadioButtonQ2 : SkinRadioButtonH)->SetChecked(true);
    // Displayed weeks all in weeks A, or all in weeks B: nothing to choose.
    const TypeInfosBase& infos = InfosBase();
    // Suppose weeks 3 and 5 are displayed and both are weeks A: their intersection with SemainesQ1
    // equals the one with the year, and the radios are hidden. If one of them were a week B, the
    // two intersections would differ and the radios would stay.
    const TypeDomaineHebdomadaire d = SemainesAffichees();
    if ((d & infos.SemainesQ1) == (d & infos.SemainesAnnee) || (d & infos.SemainesQ2) == (d & infos.SemainesAnnee))
        for (TQxSkinRadioButton* rb : {SkinRadioButtonH, SkinRadioButtonQ1, SkinRadioButtonQ2})
            rb->hide();

    // Created once the grid and the option controls exist, because its callback acts on them, and
    // before the first RecalculerGrille, which asks it for the choice.
    FSelectionneur = std::make_unique<TSelectionneur>(PanelRessources, FRetirees, FEnsembles, [this] { RecalculerGrille(); });
    SkinGroupBoxIndispos->installEventFilter(this);
    // Comes after the chooser, which sets the panel's height and may hide it.
    DisposerGrille();
    RecalculerGrille();
}

void TFormIndisponibilites::DisposerGrille()
{
    // The grid takes what the options and the chooser leave of the box's height.
    const int32_t haut = PanelRessources->isHidden() ? 16 + fin::HauteurOptions : PanelRessources->geometry().bottom() + 2;
    GrilleRessource->setGeometry(4, haut, SkinGroupBoxIndispos->width() - 8,
                                 std::max(SkinGroupBoxIndispos->height() - haut - 4, 40));
}

// These weeks are asked for anew at each call and are distinct from FSemaines, the failure's
// weeks, which serve to gather and filter the resources.
TypeDomaineHebdomadaire TFormIndisponibilites::SemainesAffichees() const { return SemainesCourantes(); }

// At least 1, so that the upper bound PlacesParJour() - 1 used to clamp a place never falls below
// 0.
int32_t TFormIndisponibilites::PlacesParJour() const { return std::max(InfosBase().NombrePlacesParJour, 1); }

void TFormIndisponibilites::ActiverOptions(bool actives)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SkinRadioButtonH, SkinRadioButtonQ1, SkinRadioButtonQ2,
                                                     BtnIndisponibilites, BtnOptionnelles})
        w->setEnabled(actives);
    // The labels are disabled too, because eventFilter tests the label, not the button, before it
    // changes the brush.
    for (QObject* o : BtnIndisponibilites->parentWidget()->children())
        if (auto* l = qobject_cast<QLabel*>(o))
            l->setEnabled(actives);
}

void TFormIndisponibilites::FusionnerEnsemble(const std::vector<uint32_t>& ressources, uint8_t genre,
                                              TOccupationAB& cible) const
{
    // The result is limited to weeks that are both displayed and in the school year. With an empty
    // set, cible is left as the caller prepared it.
    const TypeDomaineHebdomadaire w = SemainesAffichees() & InfosBase().SemainesAnnee;
    TVokAnnuelRessource annuel;
    for (size_t i = 0; i < ressources.size(); ++i) {
        annuel.Vider(-1);
        annuel.RemplirDisponibilites(genre, ressources[i], w);
        TOccupationAB paire;
        annuel.ExtrairePaire(paire, w);
        // The first resource gives the cells, the others keep only what they share.
        FusionnerOccupationAB(paire, cible, i == 0, false);
    }
}

void TFormIndisponibilites::RecalculerGrille()
{
    // Both pairs are emptied, so the one not refilled below reads as no flags through the size
    // test in Drapeaux. FChoix is fixed here, and drawing and painting use it rather than ask the
    // chooser again.
    FPaireRessource = {};
    FPaireCours = {};
    FChoix = FSelectionneur->ChoixCourant();
    const auto [genre, r] = FChoix;
    const TypeDomaineHebdomadaire w = SemainesAffichees() & InfosBase().SemainesAnnee;
    const uint32_t cases = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    // The course and combined branches start from zeroed cells of full size, so a walk that finds
    // nothing still leaves a valid, blank grid.
    const TOccupationAB vide{std::vector<uint32_t>(cases, 0), std::vector<uint32_t>(cases, 0)};
    if (r != 0 && genre != GenreIndispo::Cours) {
        TVokAnnuelRessource annuel;
        annuel.RemplirDisponibilites(genre, r, w);
        annuel.ExtrairePaire(FPaireRessource, w);
        ActiverOptions(true);
    } else if (r != 0) {
        // The course: every week, and neither weeks nor brush to choose.
        SkinRadioButtonH->SetChecked(true);
        // Written directly, so the stored frequency does not depend on whether checking the radio
        // raises its click handler. It remains 2 when the user goes back to a resource.
        FOptions.FixerFrequenceEdition(2);
        ActiverOptions(false);
        FPaireCours = vide;
        {
            // ChercherCours moves the course table's current record, which the next call works on.
            // The inner scope ends the guard as soon as the walk is over.
            XiPositionGuard garde(cadre::Handle(TableCours));
            int32_t curseur = -1;
            uint32_t cours = 0;
            bool premier = true;
            while (FOptions.CoursDuProblemeSuivant(curseur, cours)) {
                // A course that is not found leaves premier untouched, so the first one found
                // still starts the pair.
                if (!ChercherCours(cours))
                    continue;
                IndicateursDisponibilitesCoursCourant({FPaireCours[0], FPaireCours[1]}, w, premier);
                premier = false;
            }
        }
        // Where every resource of one genre of the failure is unavailable in every week.
        if (FOptions.NombreCoursDuProbleme() > 1 && FGenreIndisponibilite >= 2)
            for (uint8_t g : {GenreIndispo::Professeur, GenreIndispo::Classe, GenreIndispo::Salle}) {
                if (FEnsembles[g].empty())
                    continue;
                TOccupationAB fusion = vide;
                FusionnerEnsemble(FEnsembles[g], g, fusion);
                for (size_t m = 0; m < 2; ++m)
                    for (size_t p = 0; p < cases && p < fusion[m].size(); ++p) {
                        // The same bits mean different things in the two pairs, so they are
                        // translated rather than copied. A merged cell of 0x48000000, hard in
                        // every week, adds 0x10000000 to the course cell. A cell of 0x40000000
                        // lacks the every-week bit and is skipped.
                        const uint32_t c = fusion[m][p];
                        if ((c & fin::ToutesSemaines) == 0)
                            continue;
                        if ((c & fin::Dure) != 0)
                            FPaireCours[m][p] |= fin::CoursGenreDur;
                        if ((c & fin::Souple) != 0)
                            FPaireCours[m][p] |= fin::CoursGenreSouple;
                    }
            }
    } else {
        // Every resource together: shown, never painted.
        ActiverOptions(false);
        FPaireRessource = vide;
        ToutesLesTablesGuard positions;
        // Declared outside both loops so that it runs across the genres: with two teachers and a
        // room, the first teacher starts the pair and the other two are merged into it.
        bool premier = true;
        for (uint8_t g : {GenreIndispo::Professeur, GenreIndispo::Classe, GenreIndispo::Salle})
            for (uint32_t ressource : FEnsembles[g]) {
                TVokAnnuelRessource annuel;
                annuel.RemplirDisponibilites(g, ressource, w);
                TOccupationAB paire;
                annuel.ExtrairePaire(paire, w);
                FusionnerOccupationAB(paire, FPaireRessource, premier, false);
                premier = false;
            }
    }
    GrilleRessource->RafraichirGrille();
}

void TFormIndisponibilites::BtnIndisponibilitesClick()
{
    // A click on the label also arrives here without the button having been pressed, so the state
    // of both buttons is set explicitly.
    FOptions.FixerModeEdition(2);
    BtnIndisponibilites->AffecterEnfonce(true);
    BtnOptionnelles->AffecterEnfonce(false);
}

void TFormIndisponibilites::BtnOptionnellesClick()
{
    FOptions.FixerModeEdition(1);
    BtnOptionnelles->AffecterEnfonce(true);
    BtnIndisponibilites->AffecterEnfonce(false);
}

bool TFormIndisponibilites::eventFilter(QObject* objet, QEvent* e)
{
    // The filter sits on the group box and on the two brush labels; of these only the labels carry
    // the mode property. Events are passed on afterwards, not consumed.
    if (objet == SkinGroupBoxIndispos && e->type() == QEvent::Resize)
        DisposerGrille();
    // A brush's label chooses it as its button does.
    if (e->type() == QEvent::MouseButtonRelease && objet->property("mode").isValid() &&
        static_cast<QWidget*>(objet)->isEnabled())
        objet->property("mode").toInt() == 2 ? BtnIndisponibilitesClick() : BtnOptionnellesClick();
    return TFormAffichageVOK::eventFilter(objet, e);
}

uint32_t TFormIndisponibilites::DrapeauPinceau() const
{
    // Any mode other than 1 counts as hard, as in AppliquerPeinture, so what is painted matches
    // what is written. The bit itself depends on the choice, since the two pairs use different
    // layouts.
    const bool dure = FOptions.LireModeEdition() != 1;
    if (FChoix.first == GenreIndispo::Cours)
        return dure ? CaseMasqueCours::Indisponible : CaseMasqueCours::Optionnelle;
    return dure ? fin::Dure : fin::Souple;
}

TOccupationAB& TFormIndisponibilites::PaireDuChoix()
{
    // Testing the genre alone is enough for painting, which refuses a choice numbered 0. Drapeaux
    // must test the number as well, because the combined view has genre Cours but is held in
    // FPaireRessource.
    return FChoix.first == GenreIndispo::Cours ? FPaireCours : FPaireRessource;
}

uint32_t TFormIndisponibilites::Drapeaux(uint32_t place, int32_t moitie) const
{
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire d = SemainesAffichees();
    // The left half shows weeks A and the right half weeks B. When only one kind is displayed,
    // both halves take its row: with weeks B alone, halves 0 and 1 both read row 1. With neither,
    // the row stays -1 and no flag is returned.
    const bool a = !(d & infos.SemainesQ1).EstVide(), b = !(d & infos.SemainesQ2).EstVide();
    int32_t ligne = -1;
    if (moitie == 0)
        ligne = a ? 0 : b ? 1 : -1;
    else
        ligne = b ? 1 : a ? 0 : -1;
    const bool cours = FChoix.first == GenreIndispo::Cours && FChoix.second != 0;
    const TOccupationAB& paire = cours ? FPaireCours : FPaireRessource;
    if (ligne < 0 || place >= paire[size_t(ligne)].size())
        return 0;
    const uint32_t c = paire[size_t(ligne)][place] & CaseAnnuelle::Drapeaux;
    // Wishes are never shown.
    return cours ? c & ~fin::CoursVoeu : c & ~fin::Voeu;
}

void TFormIndisponibilites::DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    using namespace CaseMasqueCours;
    // Cells are numbered day after day: with 10 places a day, day 2 and place 3 give 23.
    const uint32_t n = uint32_t(jour * PlacesParJour() + place);
    const bool fermee = PlaceDansDemiJourneeFermee(n);
    const bool cours = FChoix.first == GenreIndispo::Cours && FChoix.second != 0;
    // QRect's right edge is inclusive, hence the -1. A width of 24 gives columns 0 to 11 and 12 to
    // 23; with 25, the right half takes the extra pixel.
    QRect moities[2] = {rect, rect};
    moities[0].setRight(rect.left() + rect.width() / 2 - 1);
    moities[1].setLeft(rect.left() + rect.width() / 2);
    for (int32_t m = 0; m < 2; ++m) {
        const uint32_t f = Drapeaux(n, m);
        const QRect& r = moities[m];
        // fond fills the half, while c11 and c3 colour the stripes. Stripes are drawn only if one
        // of them differs from the grey, and a closed half-day gets black ones whatever its flags.
        TColor fond = CouleurGrilleGrise, c11 = CouleurGrilleGrise, c3 = CouleurGrilleGrise;
        if (fermee) {
            c3 = clBlack;
        } else if (!cours && (f & fin::ToutesSemaines) != 0) {
            fond = (f & fin::Dure) != 0 ? CouleurRouge() : (f & fin::Souple) != 0 ? CouleurOrange() : TColor(CouleurGrilleGrise);
        } else if (!cours) {
            // Hard and optional can both show here, each with its own stripes, whereas in the
            // solid case above hard hides optional.
            c11 = (f & fin::Dure) != 0 ? fin::RougeHachure() : TColor(CouleurGrilleGrise);
            c3 = (f & fin::Souple) != 0 ? fin::JauneHachure() : TColor(CouleurGrilleGrise);
        } else if ((f & Pleine) != 0) {
            // These tests are not exclusive and the last match wins: a cell both Indisponible and
            // Optionnelle is orange, and Interdite covers either.
            if ((f & Indisponible) != 0)
                fond = CouleurRouge();
            if ((f & Optionnelle) != 0)
                fond = CouleurOrange();
            if ((f & Interdite) != 0)
                fond = CouleurRougeFoncee();
            // White stripes over the solid colour mark the cells where RecalculerGrille found a
            // whole genre unavailable in every week.
            if ((f & (fin::CoursGenreDur | fin::CoursGenreSouple)) != 0)
                c3 = clWhite;
        } else {
            c11 = (f & Interdite) != 0 ? CouleurRougeFoncee() : (f & Indisponible) != 0 ? fin::RougeHachure() : TColor(CouleurGrilleGrise);
            c3 = (f & Optionnelle) != 0 ? fin::JauneHachure() : TColor(CouleurGrilleGrise);
        }
        peintre.fillRect(r, QCouleur(fond));
        // Each half counts as its own column for the stripes: the right half of day 3 is column 7.
        if (c11 != CouleurGrilleGrise || c3 != CouleurGrilleGrise)
            HachurerRectangle3Couleurs(peintre, r, 12, DecalageHachures(12, r.height()), DecalageHachures(12, r.width()),
                                       0, place, jour * 2 + m, c11, CouleurGrilleGrise, c3);
    }
    // The places that bound the mid-day break.
    const TypeMiJournee& mi = InfosBase().MiJournee;
    // If the break starts at place 4 and the afternoon at place 6, one line is drawn at the top of
    // place 4 and the other at the bottom of place 5.
    peintre.setPen(QPen(QCouleur(TColor(CouleurTraitMiJournee())), 1));
    if (uint32_t(place) == mi.DebutMiJournee)
        peintre.drawLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
    if (uint32_t(place) + 1 == mi.DebutApresMidi)
        peintre.drawLine(rect.left(), rect.bottom() - 2, rect.right(), rect.bottom() - 2);
}

void TFormIndisponibilites::GrilleRessourceSurGrilleMouseDown(int32_t jour, int32_t place)
{
    // The combined choice is never painted.
    if (FPeinture || FChoix.second == 0 || jour < 0 || place < 0 || place >= PlacesParJour() ||
        jour >= std::max(InfosBase().NombreJours, 1))
        return;
    FJourDebut = FJourCourant = jour;
    FPlaceDebut = FPlaceCourante = place;
    FIndiceDebut = FIndiceDernier = jour * PlacesParJour() + place;
    FDeplace = false;
    const bool cours = FChoix.first == GenreIndispo::Cours;
    (cours ? FSauvegardeCours : FSauvegardeRessource) = PaireDuChoix();
    const uint32_t b = DrapeauPinceau();
    const TOccupationAB& paire = PaireDuChoix();
    // For a course the Interdite bit is left out, so it plays no part in deciding between painting
    // and erasing.
    const auto drapeaux = [&](size_t ligne) {
        const uint32_t c = size_t(FIndiceDebut) < paire[ligne].size() ? paire[ligne][size_t(FIndiceDebut)] : 0;
        return cours ? c & CaseAnnuelle::Drapeaux & ~CaseMasqueCours::Interdite : c & CaseAnnuelle::Drapeaux;
    };
    // Starting on the brush in a painted row erases.
    const uint8_t frequence = FOptions.LireFrequenceEdition();
    // Decided once for the whole stroke, from the starting cell and the rows the frequency covers.
    // With frequency 0, a brush present only in weeks B is ignored and the stroke adds. With
    // frequency 2, its presence in either row makes the stroke erase.
    FAjout = !(((drapeaux(0) & b) != 0 && frequence != 1) || ((drapeaux(1) & b) != 0 && frequence != 0));
    FPeinture = true;
    // Lets the call below pass the test for an unchanged cell, so a click without movement paints
    // its cell.
    FPremierMouvement = true;
    GrilleRessourceSurGrilleMouseMove(jour, place);
}

void TFormIndisponibilites::GrilleRessourceSurGrilleMouseMove(int32_t jour, int32_t place)
{
    if (!FPeinture)
        return;
    // A drag beyond the grid is brought back to the nearest edge cell, which also keeps the index
    // inside the week.
    jour = std::clamp(jour, 0, std::max(InfosBase().NombreJours, 1) - 1);
    place = std::clamp(place, 0, PlacesParJour() - 1);
    const int32_t indice = jour * PlacesParJour() + place;
    FDeplace = FDeplace || indice != FIndiceDebut;
    if (indice == FIndiceDernier && !FPremierMouvement)
        return;
    FPremierMouvement = false;
    // Taken before the current cell moves, so that invalidation also takes in the previous
    // rectangle, whose cells the stroke may just have given back.
    const QRect ancienne = QRect(QPoint(FJourDebut, FPlaceDebut), QPoint(FJourCourant, FPlaceCourante)).normalized();
    FJourCourant = jour;
    FPlaceCourante = place;
    const QRect nouvelle = QRect(QPoint(FJourDebut, FPlaceDebut), QPoint(FJourCourant, FPlaceCourante)).normalized();
    AppliquerZone();
    FIndiceDernier = indice;
    GrilleRessource->InvaliderCellules(ancienne.united(nouvelle));
}

void TFormIndisponibilites::AppliquerZone()
{
    const bool cours = FChoix.first == GenreIndispo::Cours;
    TOccupationAB& paire = PaireDuChoix();
    // Each move starts again from the copy saved at mouse down. Without this, cells left when the
    // rectangle shrinks would stay painted.
    paire = cours ? FSauvegardeCours : FSauvegardeRessource;
    const uint32_t b = DrapeauPinceau();
    const uint8_t frequence = FOptions.LireFrequenceEdition();
    // The drag may run in either direction: from day 3, place 5 to day 1, place 2, it covers days
    // 1 to 3 and places 2 to 5.
    for (int32_t j = std::min(FJourDebut, FJourCourant); j <= std::max(FJourDebut, FJourCourant); ++j)
        for (int32_t p = std::min(FPlaceDebut, FPlaceCourante); p <= std::max(FPlaceDebut, FPlaceCourante); ++p)
            for (size_t m = 0; m < 2; ++m) {
                const size_t n = size_t(j * PlacesParJour() + p);
                // Frequency 0 leaves row 1 alone and frequency 1 leaves row 0 alone; 2 touches
                // both.
                if ((m == 0 && frequence == 1) || (m == 1 && frequence == 0) || n >= paire[m].size())
                    continue;
                uint32_t& c = paire[m][n];
                if (cours)
                    c = FAjout ? AppliquerEtatCase(b, c, true) : RetirerEtatCase(b, c, true);
                else
                    c = FAjout ? ChoisirEtatCase(b, c, true) : RetirerDrapeaux(b, c, true);
            }
}

void TFormIndisponibilites::GrilleRessourceSurGrilleMouseUp()
{
    if (!FPeinture)
        return;
    // Cleared first, so a mouse event handled while the message is open does not resume the
    // stroke. A plain click leaves FDeplace false and is therefore written.
    FPeinture = false;
    // Back at its start after leaving it: nothing is written.
    if (!(FDeplace && FIndiceDernier == FIndiceDebut) && !AppliquerPeinture()) {
        // The grid shows what the base holds, not the refused paint.
        AfficherMessage(true, TraduireCle("FicIndisponibilitesEcritureRefusee"), std::string(), true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
        RecalculerGrille();
    }
    // Done even after a refusal, because some days or courses of the stroke may already have been
    // written.
    ActualiserAffichages(true, false, false, 0);
    GrilleRessource->RafraichirGrille();
    MarquerBaseModifiee();
    if (const auto& masquer = CrochetsDeFenetreGrilleZoom().MasquerFicheCours; masquer)
        masquer();
}

bool TFormIndisponibilites::AppliquerPeinture()
{
    const auto [genre, r] = FChoix;
    const uint8_t k = FOptions.LireModeEdition() == 1 ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire d = SemainesAffichees();
    const uint32_t parJour = uint32_t(PlacesParJour());
    const uint32_t premierJour = uint32_t(std::min(FJourDebut, FJourCourant)), dernierJour = uint32_t(std::max(FJourDebut, FJourCourant));
    const uint32_t premierePlace = uint32_t(std::min(FPlaceDebut, FPlaceCourante)),
                   dernierePlace = uint32_t(std::max(FPlaceDebut, FPlaceCourante));
    // In both branches below, the result of each write is combined with ok placed last, so a
    // failure is remembered but the remaining days or courses are still attempted.
    bool ok = true;
    if (genre != GenreIndispo::Cours) {
        const uint8_t frequence = FOptions.LireFrequenceEdition();
        const TypeDomaineHebdomadaire semaines = frequence == 0   ? d & infos.SemainesQ1
                                                 : frequence == 1 ? d & infos.SemainesQ2
                                                                  : d & infos.SemainesAnnee;
        for (uint32_t j = premierJour; j <= dernierJour; ++j) {
            // One write per day, since the rectangle is not continuous across days. With 10 places
            // a day, days 1 and 2 and places 3 to 5 give 13 to 15 and 23 to 25; a single range
            // from 13 to 25 would take in places outside it. The end is passed before the start.
            const uint32_t debut = j * parJour + premierePlace, fin = j * parJour + dernierePlace;
            ok = (FAjout ? AffecterDisponibilite(fin::GenreArticle(genre), r, k, semaines, fin, debut)
                         : RetirerDisponibilite(fin::GenreArticle(genre), r, k, semaines, fin, debut)) &&
                 ok;
        }
        if (genre == GenreIndispo::Professeur || genre == GenreIndispo::Classe)
            CalculerStatistiquesRessource(ContexteModeleInstalle(), genre, r);
        return ok;
    }
    XiPositionGuard garde(cadre::Handle(TableCours));
    int32_t curseur = -1;
    uint32_t cours = 0;
    while (FOptions.CoursDuProblemeSuivant(curseur, cours)) {
        // A course that is not found is passed over without counting as a failure.
        if (!ChercherCours(cours))
            continue;
        // The order is first day, last place, first place, last day, and as these share one type
        // the compiler would not catch a swap. Zero means success here, unlike the true returned
        // for resources. The displayed weeks go in whole, because choosing a course fixes the
        // frequency at 2.
        const int32_t resultat =
            FAjout ? AffecterDisponibiliteCoursCourant(k, d, premierJour, dernierePlace, premierePlace, dernierJour)
                   : RetirerDisponibiliteCoursCourant(k, d, premierJour, dernierePlace, premierePlace, dernierJour);
        ok = resultat == 0 && ok;
    }
    return ok;
}
