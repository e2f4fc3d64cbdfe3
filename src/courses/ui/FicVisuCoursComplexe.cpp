// The complex course view: its controls, the course's and the session's resource lists, the notifications
// between the grid, the view and the window, the session buttons, the lock and the print options.

#include "courses/ui/FicVisuCoursComplexe.h"
#include "model/courses/LectureCours.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "controls/base/ImagesApplication.h"
#include "controls/gfx/Couleurs.h"
#include "framework/services/QxConstantes.h"
#include "controls/gfx/ImagesRessources.h"
#include "grid/Blocs.h"
#include "placement/model/Diagnostics.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/SeancesCoursComplexe.h"
#include "courses/ui/FicCrsCo.h"
#include "courses/ui/FicCreat.h"
#include "lists/ui/FicheAffParties.h"
#include "lists/ui/WinAffMatiere.h"
#include "placement/ui/FicTrouv.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "datafile/OuvertureBase.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Traces.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Domaines.h"
#include "model/records/WinAffRessource.h"
#include "model/records/DonneesRessources.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Salles.h"
#include "placement/moves/WinCoursVolatils.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_visu_cours_complexe {
namespace {

// Indexed by node genre, from 0, while the lists count from 1: list 3 takes its title at index 2,
// the groups. The order here must stay that of the genres.
constexpr const char* TitresListesVcc[GenreNoeud::Nombre] = {"FicCrsCoMatieres", "FicCrsCoProfesseurs",
                                                             "FicCrsCoGroupes",  "FicCrsCoClasses",
                                                             "FicCrsCoParties",  "FicCrsCoSalles"};

bool LireVcc(uint32_t cours, TCours& copie) { return LireCours(cours, copie); }

// Only Oui counts as agreement; any other result is a refusal.
bool DemanderVcc(const std::string& texte)
{
    return AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, texte, "", true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, 3) == ResultatMessage::Oui;
}

// A period that is neither week A nor week B stands for all weeks, so a block covering both gets
// the full domain.
TypeDomaineHebdomadaire SemainesDuGenreVcc(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    return periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                               : TypeDomaineHebdomadaire::Toutes();
}

// The election modality code of a subject entry, drawn in the last 22 pixels.
const char* CodeModaliteVcc(uint32_t modalite)
{
    constexpr const char* codes[] = {"(S)", "(O)", "(F)", "(N)"};
    // Modality 2 gives "(O)"; 0 and anything above 4 give an empty text, so the index never leaves
    // the table.
    return modalite >= 1 && modalite <= 4 ? codes[modalite - 1] : "";
}

// An entry's text: a class or a part the course holds through a group names that group after it.
std::string TexteEntreeVcc(const TNoeudContexte& n, const ContexteCours* x)
{
    std::string texte;
    if (n.Genre == GenreNoeud::Matiere) {
        // Subjects are not among the resource genres that name themselves: their label.
        texte = LibelleMatiere(n.Ressource);
        // The code is appended only when the hook is installed and answers yes, and only for a
        // subject numbered above 1.
        if (const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres; codes && codes() && n.Ressource > 1)
            texte += " - " + CodeMatiere(n.Ressource);
        return texte;
    }
    NomRessource(RangDeGenre(n.Genre), n.Ressource, 3, texte, 0);
    if ((n.Genre != GenreNoeud::Classe && n.Genre != GenreNoeud::Partie) || x == nullptr)
        return texte;
    // A direct link with any course of the context is enough to leave the name bare; the group is
    // searched only when no such link exists.
    for (uint32_t i = 0; i < x->Cours.Nombre; ++i)
        if (ChercherRelationDansSemaines(RangDeGenre(n.Genre), n.Ressource, x->Cours.Elements[i], true, false,
                                         TypeDomaineHebdomadaire::Toutes()))
            return texte;
    // The first group among the node's elements is the one named: a class 3A held through a group
    // G1 reads "3A [G1]". Without a group the plain name is returned below.
    for (uint32_t e = 0; e < NombreElementsNoeud(n); ++e) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        ElementNoeud(n, e, genre, ressource);
        if (genre == GenreRessource::Groupe) {
            std::string groupe;
            NomRessource(GenreRessource::Groupe, ressource, 2, groupe, 0);
            return texte + " [" + groupe + "]";
        }
    }
    return texte;
}

} // namespace
} // namespace fic_visu_cours_complexe

using namespace fic_visu_cours_complexe;

// Decides how the drawing code shows an entry of the selected session: its text in red or not, and
// the lock image, an empty string standing for no lock.
TApparenceEntreeSeance ApparenceEntreeSeance(bool matiere, const TypeDiagnostics& d)
{
    TApparenceEntreeSeance a;
    if (matiere) {
        // A subject rule: succession, incompatible subjects, subject maxima.
        a.Rouge = !(d & (TypeDiagnostics::DeA(14, 19) | TypeDiagnostics::DeA(21, 28))).EstVide();
        return a;
    }
    // Any of the three occupied diagnostics reddens the resource. The lock is chosen separately,
    // the hard one winning when both kinds are present.
    a.Rouge = d.Contient(DiagOccupe) || d.Contient(DiagOccupeVerrouilleSouple) || d.Contient(DiagOccupeVerrouilleDure);
    a.Verrou = d.Contient(DiagOccupeVerrouilleDure)     ? "VerrouRougePetit"
               : d.Contient(DiagOccupeVerrouilleSouple) ? "VerrouVertPetit"
                                                        : "";
    return a;
}

// Returns 0 when there is no square to draw. Callers test for 0 before painting, since as a colour
// it would come out black.
TColor CouleurCarreSeance(bool matiere, const TypeDiagnostics& d)
{
    switch (CouleurCarreDiagnostic(matiere, d)) {
    case TCouleurCarre::Rouge: return CouleurRouge();
    case TCouleurCarre::Orange: return CouleurOrange();
    case TCouleurCarre::Vert: return CouleurVerte();
    default: return 0;
    }
}

// Names the images drawn beside an entry. A subject can have just one, for the break diagnostic;
// the other genres go through ImagesDiagnostic and are then put in the order of this view.
std::vector<std::string> ImagesDiagnosticsSeance(bool matiere, const TypeDiagnostics& d)
{
    if (matiere)
        return d.Contient(DiagRecreation) ? std::vector<std::string>{"DiagFicheCoursMarron"} : std::vector<std::string>{};
    const TypeInfosBase& infos = InfosBase();
    const std::vector<std::string> trouvees =
        ImagesDiagnostic(false, d, infos.MiJournee.AvecDemiPension, infos.ParametresSites.ModeSites != 0);
    // The view's own order: the shortened days before the resource maxima.
    constexpr const char* ordre[] = {"DiagFicheCoursOrangeGaranti", "DiagFicheCoursViolet", "DiagFicheCoursOrange",
                                     "DiagFicheCoursJaune",         "DiagFicheCoursBleuClairSucc",
                                     "DiagFicheCoursMarronDemiPension", "DiagFicheCoursVert", "DiagFicheCoursRose"};
    // Walking the fixed order both sorts and filters: if Rose and Violet were found, the result is
    // Violet then Rose, and a found image absent from the order is dropped. A new diagnostic image
    // therefore has to be added to the order to appear.
    std::vector<std::string> images;
    for (const char* image : ordre)
        if (std::find(trouvees.begin(), trouvees.end(), image) != trouvees.end())
            images.emplace_back(image);
    return images;
}

// For the other kinds of line it returns false and leaves the colour untouched, so the caller
// keeps its default brush.
bool FondLignePartition(uint8_t genre, TColor& fond)
{
    if (genre != GenreLignePartition::Classe && genre != GenreLignePartition::Partie)
        return false;
    // Colour 0 of a set is its background.
    fond = JeuxCouleursPredefinis()[genre == GenreLignePartition::Classe ? 8 : 0].Couleurs[0];
    return true;
}

// State 1 gives the red lock and 2 the green one. Any other state gives an empty string, never
// null, so callers can test its first character.
const char* ImageVerrouillageCours(uint8_t etat)
{
    return etat == 1 ? "VerrouRouge" : etat == 2 ? "VerrouVert" : "";
}

// When set, this is called with the chooser while its modal selection runs, which lets code act on
// a window whose opening call has not returned. It is static, hence common to all the instances.
std::function<void(TQxSelec&)> TQxSelecPartition::PendantChoix;
std::function<void(TQxSelec&)> TSelecRessourcesDepuisFiche::PendantChoix;

TSelecRessourcesDepuisFiche::TSelecRessourcesDepuisFiche(const ContexteCours& contexte, uint32_t /*ressource*/,
                                                         uint8_t genreListe, uint32_t seance)
    : FGenreListe(genreListe)
{
    // The candidates are worked out once, at construction; rows shown later are indexes into this
    // list, and the resource passed in has no part in it.
    FDisponibles = RessourcesDisponiblesPourSeance(contexte, genreListe, seance);
}

// Runs a modal list over the candidates and returns the resource picked, or 0 when nothing was
// chosen. The text callback and the result share FDisponibles, so the row on screen is directly
// the index of the resource.
uint32_t TSelecRessourcesDepuisFiche::ChoisirRessource(QWidget* owner, const QRect& ancrage)
{
    const char* titre = FGenreListe == GenreNoeud::Groupe    ? "FicCrsCoGroupes"
                        : FGenreListe == GenreNoeud::Classe  ? "FicCrsCoClasses"
                        : FGenreListe == GenreNoeud::Partie  ? "FicCrsCoPartieDivisions"
                        : FGenreListe == GenreNoeud::Salle   ? "FicCrsCoSalles"
                                                             : nullptr;
    const uint8_t genre = RangDeGenre(FGenreListe);
    const auto texte = [this, genre](TQxSelec*, int32_t colonne, int32_t ligne, bool, TCelluleSelec& cellule) {
        if (ligne < 0 || size_t(ligne) >= FDisponibles.size())
            return;
        const uint32_t r = FDisponibles[size_t(ligne)];
        if (colonne == 0) {
            // Parts as the class-part naming preference asks.
            const uint8_t nommage = PreferencesUtilisateur().AffichageNomParties;
            // Genres other than parts use form 2. For parts, preference 1 gives form 3, preference
            // 2 gives form 2 and any other value form 0.
            const int32_t forme = genre != GenreRessource::Partie ? 2 : nommage == 1 ? 3 : nommage == 2 ? 2 : 0;
            NomRessource(genre, r, forme, cellule.Texte, 0);
        } else {
            // Reached only for rooms, the one list given a second column below. A room with
            // several occurrences shows a label in place of its capacity, and a capacity of 0
            // shows as a dash.
            const uint32_t effectif = EffectifRessource(genre, r);
            cellule.Texte = SalleAPlusieursOccurences(r) != 0 ? TraduireCle("FicCrsCoGrp")
                            : effectif == 0               ? std::string(" - ")
                                                          : std::to_string(effectif);
        }
    };
    TQxSelecAvecHandlers selec(owner, ancrage, nullptr, titre != nullptr ? TexteTraduit(titre) : QString(), texte);
    selec.setObjectName(QStringLiteral("SelecRessourceSeance"));
    if (FGenreListe == GenreNoeud::Salle)
        selec.FixerLargeursColonnes({-165, -40});
    else
        selec.FixerLargeursColonnes({FGenreListe == GenreNoeud::Partie ? -250 : -200});
    // Queued because Choisir blocks: the call is delivered once the selection's own event loop
    // turns. With the selection as its context object, the call is dropped if the window is
    // destroyed first.
    if (PendantChoix)
        QMetaObject::invokeMethod(&selec, [&selec] { PendantChoix(selec); }, Qt::QueuedConnection);
    const int32_t ligne = selec.Choisir(int32_t(FDisponibles.size()), -1, osModale, -1);
    return ligne >= 0 && size_t(ligne) < FDisponibles.size() ? FDisponibles[size_t(ligne)] : 0;
}

TQxSelecPartition::TQxSelecPartition(const TTableauIndices& classes, TTableauIndices& choisies,
                                     const TTableauIndices& affichees)
    : FClasses(classes), FChoisies(choisies), FAffichees(affichees)
{
}

bool TQxSelecPartition::Remplir(TQxSelec*, TSelectionSelec& selection, int32_t& nombreLignes, int32_t)
{
    // The former lines are copied before being replaced and handed to LignesPartitions, which can
    // then take account of them when the list is filled again, for instance after new partitions
    // were made. The first fill has none and passes null.
    const std::vector<TLignePartition> avant = FLignes;
    FLignes = LignesPartitions(FClasses, FChoisies, FAffichees, avant.empty() ? nullptr : &avant);
    selection.clear();
    nombreLignes = int32_t(FLignes.size());
    return false;
}

uint8_t TQxSelecPartition::EtatLigne(TQxSelec*, int32_t ligne)
{
    // A line that cannot be chosen reports 0 even if its Cochee mark is set.
    return ligne >= 0 && size_t(ligne) < FLignes.size() && LignePartitionChoisissable(FLignes[size_t(ligne)]) &&
                   FLignes[size_t(ligne)].Cochee
               ? 1
               : 0;
}

bool TQxSelecPartition::LigneSelectionnable(TQxSelec*, int32_t ligne, int32_t)
{
    return ligne >= 0 && size_t(ligne) < FLignes.size() && LignePartitionChoisissable(FLignes[size_t(ligne)]);
}

bool TQxSelecPartition::Nouveau(TQxSelec* sender)
{
    std::vector<uint32_t> classes;
    // TTableauIndices counts its elements from 1, so the last one is included.
    for (int32_t i = 1; i <= FClasses.NombreElements; ++i)
        classes.push_back(FClasses.Element(i));
    if (classes.empty())
        return false;
    // The parts window comes over the selection, which stays on top otherwise.
    const bool dessus = sender != nullptr && sender->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Changing a window flag hides the window in Qt, so show() must follow each change or the
    // selection would vanish. The flag is put back only if it was set at the start.
    if (dessus) {
        sender->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        sender->show();
    }
    CreerPartitionsDeClasses(classes);
    if (dessus) {
        sender->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        sender->show();
    }
    return true;
}

bool TQxSelecPartition::Valider(TQxSelec* selec, const TSelectionSelec&)
{
    // The ticks live in the window until now: they are copied into the lines before these are
    // applied to the chosen partitions. Lines that cannot be chosen are left out of the copy.
    for (size_t r = 0; r < FLignes.size(); ++r)
        if (LignePartitionChoisissable(FLignes[r]))
            FLignes[r].Cochee = selec->EtatCoche(int32_t(r)) == 1;
    return AppliquerLignesPartitions(FLignes, FChoisies);
}

// Opens the partition list with tick boxes and a creation button. The selection calls back into
// this object to fill itself, give the tick states, create partitions and validate; the result is
// true only when it was closed by OK.
bool TQxSelecPartition::Choisir(QWidget* owner, const QRect& ancrage)
{
    const auto texte = [this](TQxSelec*, int32_t, int32_t ligne, bool, TCelluleSelec& cellule) {
        if (ligne < 0 || size_t(ligne) >= FLignes.size())
            return;
        const TLignePartition& l = FLignes[size_t(ligne)];
        cellule.Texte = TexteLignePartition(l);
        cellule.Police.setBold(l.Genre == GenreLignePartition::Classe);
        // Without a colour of its own a line keeps the brush already in the cell.
        if (TColor fond = 0; FondLignePartition(l.Genre, fond))
            cellule.Pinceau = QCouleur(fond);
    };
    TQxSelecAvecHandlers selec(owner, ancrage, nullptr, TexteTraduit("FicVisuCoursComplexeSelectionPartition"), texte);
    selec.setObjectName(QStringLiteral("SelecPartition"));
    selec.FixerLargeursColonnes({-210});
    if (PendantChoix)
        QMetaObject::invokeMethod(&selec, [&selec] { PendantChoix(selec); }, Qt::QueuedConnection);
    const int32_t resultat = selec.Executer(this, osModale | osCoches | osSansRecherche | osBoutonNouveau);
    return resultat == ResultatSelec::Ok;
}

// CreerControles must come before DeclarerColonnes, which walks the two multi-lists and refers to
// the grid.
TFrameVisuCoursComplexe::TFrameVisuCoursComplexe(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName("FrameVisuCoursComplexe");
    resize(837, 407);
    FPartitions.Affichees.TaillePage = 16;
    FPartitions.Choisies.TaillePage = 16;
    CreerControles();
    DeclarerColonnes();
    // The question about emptying is a replaceable function. The array works both ways: it gives
    // the initial ticks and receives the final ones. These are written back even on a No, so the
    // caller must look at the result before using them.
    DemanderCasesVidage = [](const std::string& question, std::array<bool, 3>& cases) {
        const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
        TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
        boite.SetMessage(QString::fromStdString(question));
        const char* cles[] = {"FicCrsCoViderMatieres", "FicCrsCoViderClassesParties", "FicCrsCoViderSalles"};
        for (size_t i = 0; i < cases.size(); ++i)
            boite.AjouterCaseACocher(TexteTraduit(cles[i]), 0, QString("Case%1").arg(i), -1, cases[i], nullptr);
        boite.Executer();
        for (size_t i = 0; i < cases.size(); ++i)
            cases[i] = boite.CaseCochee(QString("Case%1").arg(i));
        return ResultatModal(boite.BoutonPresse()) == ResultatMessage::Oui;
    };
}

TFrameVisuCoursComplexe::~TFrameVisuCoursComplexe() = default;

// The father is the first course of the context; 0 stands for no context or an empty one. Many
// methods here take 0 as the signal to do nothing.
uint32_t TFrameVisuCoursComplexe::CoursComplexe() const
{
    return FContextePere != nullptr && FContextePere->Cours.Nombre > 0 ? FContextePere->Cours.Elements[0] : 0;
}

// Read from the grid's session context each time instead of being stored, so it follows that
// context: once the context is emptied this gives 0.
uint32_t TFrameVisuCoursComplexe::SeanceSelectionnee() const
{
    const ContexteCours* s = FGrille->ContexteSeance();
    return s != nullptr && s->Cours.Nombre > 0 ? s->Cours.Elements[0] : 0;
}

// Makes the panels from left to right (father, grid, session, buttons) and then the print options,
// and connects the handlers last, when the controls they use exist.
void TFrameVisuCoursComplexe::CreerControles()
{
    auto panneau = [](QWidget* parent, const char* nom, QRect r) {
        auto* p = new TVokPanel(parent);
        p->setObjectName(nom);
        p->setGeometry(r);
        return p;
    };
    auto bouton = [](QWidget* parent, const char* nom, const char* cle, QRect r) {
        auto* b = new TQxbsSkinButton(parent);
        b->setObjectName(nom);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(r);
        return b;
    };
    auto libelle = [](QWidget* parent, const char* nom, const char* cle, QRect r) {
        auto* l = new QLabel(TexteTraduit(cle), parent);
        l->setObjectName(nom);
        l->setGeometry(r);
        return l;
    };
    auto radio = [](QWidget* parent, const char* nom, const char* cle, QRect r) {
        auto* b = new TQxSkinRadioButton(parent);
        b->setObjectName(nom);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(r);
        return b;
    };
    libelle(this, "QxSkinPanelTitreGrille", "FicVisuCoursComplexePanelTitreGrille", QRect(0, 0, 837, 18));
    // Left: the course's resources.
    auto* pere = panneau(this, "PanelCoursPere", QRect(0, 20, 163, 300));
    PanelCoursPere = pere;
    libelle(pere, "LabelCoursComplexe", "FicVisuCoursComplexeLabelCoursComplexe", QRect(2, 2, 139, 16));
    ImageVerrouillagePere = new QLabel(pere);
    ImageVerrouillagePere->setObjectName("ImageVerrouillagePere");
    ImageVerrouillagePere->setGeometry(143, 1, 18, 18);
    MultiListeCoursPere = new TQxMultiListes(pere);
    MultiListeCoursPere->setObjectName("MultiListeCoursPere");
    MultiListeCoursPere->setGeometry(2, 20, 159, 226);
    PanelPartition = panneau(pere, "PanelPartition", QRect(0, 248, 163, 52));
    BtnChoisirPartition =
        bouton(PanelPartition, "BtnChoisirPartition", "FicVisuCoursComplexeChoisirPartition", QRect(2, 2, 159, 24));
    // Stays off until AfficherCoursComplexe finds a class of the course that has partitions.
    BtnChoisirPartition->setEnabled(false);
    CheckBoxMontrerToutesParties = new TQxSkinCheckBox(PanelPartition);
    CheckBoxMontrerToutesParties->setObjectName("CheckBoxMontrerToutesParties");
    CheckBoxMontrerToutesParties->setGeometry(2, 28, 159, 20);
    CheckBoxMontrerToutesParties->hide();
    pere->OnPostResize = [this](QObject*) { PanelCoursPereResize(); };
    // Centre: the grid.
    QWidget* centre = panneau(this, "PanelGrilleEtTitre", QRect(165, 20, 380, 300));
    LabelJourEtHeure = new QLabel(centre);
    LabelJourEtHeure->setObjectName("LabelJourEtHeure");
    LabelJourEtHeure->setGeometry(2, 2, 376, 16);
    PanelGrille = panneau(centre, "PanelGrille", QRect(2, 20, 376, 278));
    FGrille = new TGrilleCoursComplexe(this, PanelGrille);
    FGrille->setObjectName("GrilleCoursComplexe");
    FGrille->setGeometry(0, 0, 376, 278);
    // The grid reports to this frame, which updates its lists and passes the news on to the
    // window.
    FGrille->FixerNotifiable(this);
    // Right: the selected session.
    auto* seance = panneau(this, "PanelSeance", QRect(547, 20, 175, 300));
    PanelSeance = seance;
    libelle(PanelSeance, "LabelSeanceSelectionnee", "FicVisuCoursComplexeSeanceSelectionnee", QRect(2, 2, 171, 16));
    MultiListeSeance = new TQxMultiListes(PanelSeance);
    MultiListeSeance->setObjectName("MultiListeSeance");
    MultiListeSeance->setGeometry(2, 20, 171, 222);
    PanelPondAlt = panneau(PanelSeance, "PanelPondAlt", QRect(0, 244, 175, 56));
    libelle(PanelPondAlt, "LabelAlternance", "FicVisuCoursComplexeAlternance", QRect(2, 4, 60, 20));
    ComboAlternance = new TQxbsSkinComboBox(PanelPondAlt);
    ComboAlternance->setObjectName("ComboAlternance");
    ComboAlternance->setGeometry(64, 4, 109, 22);
    libelle(PanelPondAlt, "LabelPonderation", "FicVisuCoursComplexePonderation", QRect(2, 30, 60, 20));
    ComboPonderation = new TQxbsSkinComboBox(PanelPondAlt);
    ComboPonderation->setObjectName("ComboPonderation");
    ComboPonderation->setGeometry(64, 30, 109, 22);
    PanelPonderation = new QLabel(PanelPondAlt);
    PanelPonderation->setObjectName("PanelPonderation");
    PanelPonderation->setGeometry(64, 30, 83, 22);
    PanelPonderation->setFrameShape(QFrame::StyledPanel);
    BtnPonderation = new TQxbsSkinButton(PanelPondAlt);
    BtnPonderation->setObjectName("BtnPonderation");
    BtnPonderation->SetCaption(QStringLiteral("…"));
    BtnPonderation->setGeometry(149, 30, 24, 22);
    // The weighting as a value, chosen in its own window, for a first establishment of that kind.
    const bool enValeur = OptionPremierEtablissement() == 2;
    PanelPonderation->setVisible(enValeur);
    BtnPonderation->setVisible(enValeur);
    ComboPonderation->setVisible(!enValeur);
    PanelSeance->setEnabled(false);
    seance->OnPostResize = [this](QObject*) { PanelSeanceResize(); };
    // Far right: the session buttons, the lock, the visible teachers.
    QWidget* droite = panneau(this, "PanelBoutonCours", QRect(724, 20, 113, 300));
    BtnViderSeance = bouton(droite, "BtnViderSeance", "FicVisuCoursComplexeViderSeance", QRect(2, 2, 109, 24));
    BtnViderToutesSeances =
        bouton(droite, "BtnViderToutesSeances", "FicVisuCoursComplexeViderToutesSeances", QRect(2, 28, 109, 24));
    BtnDupliquer = bouton(droite, "BtnDupliquer", "FicVisuCoursComplexeDupliquer", QRect(2, 54, 109, 24));
    BtnSupprimer = bouton(droite, "BtnSupprimer", "FicVisuCoursComplexeSupprimer", QRect(2, 80, 109, 24));
    CBVerrouiller = new TQxSkinCheckBox(droite);
    CBVerrouiller->setObjectName("CBVerrouiller");
    CBVerrouiller->SetCaption(TexteTraduit("FicVisuCoursComplexeCBVerrouiller"));
    CBVerrouiller->setGeometry(2, 110, 109, 20);
    // The lock's caption whole: the far right column widens by what it lacks, the grid giving it up.
    if (const int32_t manque = CBVerrouiller->LargeurCase() + 12 + CBVerrouiller->LargeurTexte() + 6 - 109;
        manque > 0) {
        for (QWidget* w : {static_cast<QWidget*>(centre), static_cast<QWidget*>(LabelJourEtHeure),
                           static_cast<QWidget*>(PanelGrille), static_cast<QWidget*>(FGrille)})
            w->resize(w->width() - manque, w->height());
        PanelSeance->move(PanelSeance->x() - manque, PanelSeance->y());
        droite->setGeometry(droite->x() - manque, droite->y(), droite->width() + manque, droite->height());
        CBVerrouiller->resize(CBVerrouiller->width() + manque, CBVerrouiller->height());
    }
    libelle(droite, "LabelNombreProf", "FicVisuCoursComplexeNBProf", QRect(2, 136, 60, 20));
    ComboNombreProfsVisibles = new TQxbsSkinComboBox(droite);
    ComboNombreProfsVisibles->setObjectName("ComboNombreProfsVisibles");
    ComboNombreProfsVisibles->setGeometry(64, 136, 44, 22);
    // Bottom: the print options.
    QWidget* impression = panneau(this, "PanelChoixImpression", QRect(0, 322, 837, 85));
    libelle(impression, "LabelImpressionClasses", "FicVisuCoursComplexeImpressionClasses", QRect(2, 2, 300, 16));
    CBImpressionMonoBloc = new TQxSkinCheckBox(impression);
    CBImpressionMonoBloc->setObjectName("CBImpressionMonoBloc");
    CBImpressionMonoBloc->SetCaption(TexteTraduit("FicVisuCoursComplexeRegrouperLeContenu"));
    CBImpressionMonoBloc->setGeometry(2, 20, 300, 18);
    RBCGroupes = radio(impression, "RBCGroupes", "FicVisuCoursComplexeDesGroupes", QRect(12, 40, 100, 18));
    RBCParties = radio(impression, "RBCParties", "FicVisuCoursComplexeDesParties", QRect(112, 40, 100, 18));
    RBCAucun = radio(impression, "RBCAucun", "FicVisuCoursComplexeAucunNom", QRect(212, 40, 100, 18));
    libelle(impression, "LabelImpressionProfs", "FicVisuCoursComplexeImpressionProfesseur1", QRect(420, 2, 300, 16));
    libelle(impression, "LabelImpressionProfs2", "FicVisuCoursComplexeImpressionProfesseur2", QRect(420, 62, 300, 16));
    RBClasses = radio(impression, "RBClasses", "FicVisuCoursComplexeDesClasses", QRect(420, 20, 100, 18));
    RBParties = radio(impression, "RBParties", "FicVisuCoursComplexeDesParties", QRect(520, 20, 100, 18));
    RBGroupes = radio(impression, "RBGroupes", "FicVisuCoursComplexeDesGroupes", QRect(620, 20, 100, 18));

    BtnViderSeance->OnClick = [this](QObject*) { ViderSeances(false); };
    BtnViderToutesSeances->OnClick = [this](QObject*) { ViderSeances(true); };
    BtnSupprimer->OnClick = [this](QObject*) { BtnSupprimerClick(); };
    BtnDupliquer->OnClick = [this](QObject*) { BtnDupliquerClick(); };
    BtnChoisirPartition->OnClick = [this](QObject*) { BtnChoisirPartitionClick(); };
    CheckBoxMontrerToutesParties->OnClick = [this](QObject*) { ActualiserListeCoursPere(); };
    BtnPonderation->OnClick = [this](QObject*) { BtnPonderationClick(); };
    // A click asks for the explanation if unlocking is refused, and is not a forced call.
    CBVerrouiller->OnClick = [this](QObject*) { AppliquerVerrouillage(CBVerrouiller->Checked(), true, false); };
    CBImpressionMonoBloc->OnClick = [this](QObject*) { CBImpressionMonoBlocClick(); };
    // The argument is the print bit of the choice: 2 for groups, 4 for parts, 0 for no name.
    RBCGroupes->OnClick = [this](QObject*) { RBChoixImpressionClassesClick(2); };
    RBCParties->OnClick = [this](QObject*) { RBChoixImpressionClassesClick(4); };
    RBCAucun->OnClick = [this](QObject*) { RBChoixImpressionClassesClick(0); };
    RBClasses->OnClick = [this](QObject*) { RBChoixImpressionProfsClick(1); };
    RBParties->OnClick = [this](QObject*) { RBChoixImpressionProfsClick(2); };
    RBGroupes->OnClick = [this](QObject*) { RBChoixImpressionProfsClick(3); };
    // The activated signal comes from a user's choice only. Filling a combo or setting its index
    // in code does not emit it, so refreshing the panel cannot start a modification.
    connect(ComboNombreProfsVisibles, qOverload<int>(&QComboBox::activated), this,
            [this](int) { ComboNombreProfsVisiblesChange(); });
    connect(ComboAlternance, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboAlternanceChange(); });
    connect(ComboPonderation, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboPonderationChange(); });
    ActualiserBoutonsSeance();
}

// Gives the father's and the session's multi-lists the same callbacks, told apart by the captured
// flag pere. Both have one list per genre, with a name column and a count column.
void TFrameVisuCoursComplexe::DeclarerColonnes()
{
    for (TQxMultiListes* panneau : {MultiListeCoursPere, MultiListeSeance}) {
        const bool pere = panneau == MultiListeCoursPere;
        panneau->SetListCount(GenreNoeud::Nombre);
        // Without a creation row, which would take the titles' fixed row; only the session's cells are edited.
        const uint32_t sans = pere ? uint32_t(AvecCreation | AvecModification) : uint32_t(AvecCreation);
        panneau->SetVokOptions(static_cast<TVokOptions>((panneau->VokOptions() | AvecSuppression) & ~sans));
        panneau->SupprimerColonnes();
        // The context is looked up at each call and not captured, because AfficherCoursComplexe
        // replaces the father's and the session's belongs to the grid.
        const auto contexte = [this, pere]() -> const ContexteCours* {
            return pere ? FContextePere : FGrille->ContexteSeance();
        };
        const auto noeud = [panneau, contexte](TVokStringList* liste, int32_t ligne) -> const TNoeudContexte* {
            const ContexteCours* x = contexte();
            const int32_t n = panneau->NumeroListe(liste->parentWidget());
            // List numbers and ranks count from 1, rows and genres from 0: row 0 of list 3 is rank
            // 1 in genre 2. An empty list still has one row, for which there may be no node, so
            // the callers test for null.
            return x != nullptr && n >= 1 ? NoeudDeRangDansGenre(uint32_t(ligne + 1), uint8_t(n - 1), *x) : nullptr;
        };
        const auto titre = [panneau, pere, contexte](TVokStringList* liste, int32_t colonne, int32_t, QRect& r,
                                                     TListVokDrawState) {
            const int32_t n = panneau->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            if (n < 1 || p == nullptr || colonne > 1)
                return;
            p->setPen(Qt::black);
            if (colonne == 1) {
                // The count column's title: the total of the entries' counts.
                uint32_t total = 0;
                const ContexteCours* x = contexte();
                for (uint32_t rang = 1; x != nullptr && rang <= x->NombreGenre[n - 1]; ++rang)
                    if (const TNoeudContexte* e = NoeudDeRangDansGenre(rang, uint8_t(n - 1), *x); e && e->Ressource != 0)
                        total += e->Occurrences;
                p->drawText(r, Qt::AlignCenter, QString::number(total));
                return;
            }
            int32_t gauche = 3;
            if (!pere && n >= 2) {
                // Groups to rooms are added from their title; the teachers' title keeps the same indent.
                const QImage ajout = ImageAjoutItemListes(liste);
                if (n >= 3)
                    p->drawImage(QPoint(r.left() + 1, r.top() + (r.height() - ajout.height()) / 2), ajout);
                gauche = ajout.width() + 2;
            }
            p->drawText(r.adjusted(gauche, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        TexteTraduit(TitresListesVcc[n - 1]));
        };
        const auto cellule = [this, noeud, contexte, pere](TVokStringList* liste, int32_t, int32_t ligne, QRect& r,
                                                     TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const TNoeudContexte* e = noeud(liste, ligne);
            if (p == nullptr || e == nullptr || e->Ressource == 0)
                return;
            // Grey for a teacher, or for a resource the course holds only through a group.
            const ContexteCours* x = contexte();
            // 0 without a context; the group test is then skipped and the entry is not greyed by
            // it.
            const uint32_t cours = x != nullptr && x->Cours.Nombre > 0 ? x->Cours.Elements[0] : 0;
            const bool gris = e->Genre == GenreNoeud::Professeur ||
                              (cours != 0 && RessourceViaGroupeSeulement(RangDeGenre(e->Genre), e->Ressource, cours,
                                                                         TypeDomaineHebdomadaire::Toutes()));
            TApparenceEntreeSeance apparence;
            int32_t marge = 2;
            // A resource of the course no session uses (parts only when linked to the course itself).
            const auto& nonRepartie = CrochetsDeLaFicheCoursComplexe().RessourceNonRepartieDansSeances;
            if (pere && nonRepartie && e->Genre > GenreNoeud::Professeur &&
                (e->Genre != GenreNoeud::Partie ||
                 ChercherRelationDansSemaines(GenreRessource::Partie, e->Ressource, cours, true, false,
                                              TypeDomaineHebdomadaire::Toutes())) &&
                nonRepartie(cours, RangDeGenre(e->Genre), e->Ressource)) {
                const QImage point = ImageSansFuchsia(ImageRessource("PointDExclamation"));
                p->drawImage(QPoint(r.right() - point.width(), r.top() + (r.height() - point.height()) / 2), point);
                // Keeps the name clear of the mark drawn at the right edge.
                marge = point.width() + 2;
            }
            // The diagnostics concern the place of the selected block, so they are asked only
            // while that block is visible and a diagnostics object exists. Otherwise the entry
            // keeps its neutral look.
            if (!pere)
                if (const TBloc* b = FGrille->BlocSelection(); b != nullptr && b->EstVisible() && ContextePlacement().Diagnostics) {
                    const TypeDomaineHebdomadaire semaines = SemainesDuGenreVcc(b->Semaine);
                    // A subject is judged on the place as a whole, the other genres on their own
                    // resource at that place.
                    const TypeDiagnostics d =
                        e->Genre == GenreNoeud::Matiere
                            ? ContextePlacement().Diagnostics->DiagnosticsALaPlace(semaines, b->Place, 1)
                            : ContextePlacement().Diagnostics->DiagnosticsRessourceALaPlace(RangDeGenre(e->Genre), e->Ressource,
                                                                                   semaines, b->Place);
                    apparence = ApparenceEntreeSeance(e->Genre == GenreNoeud::Matiere, d);
                    if (*apparence.Verrou != 0) {
                        const QImage verrou = ImageSansFuchsia(ImageRessource(apparence.Verrou));
                        p->drawImage(QPoint(r.right() - 12, r.top() + (r.height() - verrou.height()) / 2), verrou);
                        marge = 14;
                    }
                }
            QFont f = p->font();
            f.setBold(e->Genre != GenreNoeud::Partie);
            p->setFont(f);
            const bool matiere = e->Genre == GenreNoeud::Matiere;
            if (matiere) {
                p->setPen(pere ? QColor(Qt::gray) : apparence.Rouge ? QCouleur(CouleurRouge()) : QColor(Qt::black));
                p->drawText(QRect(r.right() - 21, r.top(), 22, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                            QString::fromLatin1(CodeModaliteVcc(e->Valeur)));
                // The modality code takes the last 22 pixels. The maximum keeps that room without
                // giving up a wider margin already reserved for a mark.
                marge = std::max(marge, 22);
            } else {
                p->setPen(apparence.Rouge ? QCouleur(CouleurRouge()) : gris ? QColor(Qt::gray) : QColor(Qt::black));
            }
            if (pere && e->Genre == GenreNoeud::Partie) {
                // A part in the father's list carries a small mark in its partition's colour. The
                // mark covers pixels 10 to 14 and the text starts at 18, hence a separate drawing
                // that returns early.
                const TColor marque = CouleurMarquePartie(CouleurPartiesPartition(PartitionDePartie(e->Ressource)));
                p->fillRect(QRect(r.left() + 10, r.top() + 5, 5, 7), QCouleur(marque));
                p->drawText(r.adjusted(18, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                            QString::fromStdString(TexteEntreeVcc(*e, x)));
                return;
            }
            // The number of rooms used goes in the last 14 pixels, and the margin grows to match.
            if (!pere && e->Genre == GenreNoeud::Salle && SalleAPlusieursOccurences(e->Ressource) != 0) {
                p->drawText(QRect(r.right() - 13, r.top(), 14, r.height()), Qt::AlignVCenter | Qt::AlignRight,
                            QString::number(e->Occurrences));
                marge = std::max(marge, 14);
            }
            p->drawText(r.adjusted(3, 0, -marge, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QString::fromStdString(TexteEntreeVcc(*e, x)));
        };
        // Draws the second column in one of two ways: the diagnostics of the selected block while
        // they can be asked, otherwise the number of occurrences. The father's list always shows
        // the number.
        const auto compte = [this, noeud, pere](TVokStringList* liste, int32_t, int32_t ligne, QRect& r,
                                                TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const TNoeudContexte* e = noeud(liste, ligne);
            if (p == nullptr || e == nullptr || e->Ressource == 0)
                return;
            // The session's column: a square per week its block covers, while the block shows.
            const TBloc* b = FGrille->BlocSelection();
            if (!pere && b != nullptr && b->EstVisible() && ContextePlacement().Diagnostics != nullptr) {
                const bool matiere = e->Genre == GenreNoeud::Matiere;
                for (uint8_t semaine = 0; semaine <= 1; ++semaine) {
                    // A block with Semaine 2 draws both squares, any other just that of its own
                    // week.
                    if (b->Semaine != 2 && b->Semaine != semaine)
                        continue;
                    const TypeDomaineHebdomadaire semaines = SemainesDuGenreVcc(semaine);
                    const TypeDiagnostics d =
                        matiere ? ContextePlacement().Diagnostics->DiagnosticsALaPlace(semaines, b->Place, 1)
                                : ContextePlacement().Diagnostics->DiagnosticsRessourceALaPlace(RangDeGenre(e->Genre),
                                                                                       e->Ressource, semaines, b->Place);
                    // The square of week 0 starts 2 pixels in and that of week 1 at 7, so the two
                    // touch without overlapping.
                    if (const TColor c = CouleurCarreSeance(matiere, d); c != 0)
                        p->fillRect(QRect(r.left() + 2 + 5 * semaine, r.top() + 3, 5, r.height() - 4), QCouleur(c));
                }
                const TypeDomaineHebdomadaire semaines = SemainesDuGenreVcc(b->Semaine);
                const TypeDiagnostics d =
                    matiere ? ContextePlacement().Diagnostics->DiagnosticsALaPlace(semaines, b->Place, 1)
                            : ContextePlacement().Diagnostics->DiagnosticsRessourceALaPlace(RangDeGenre(e->Genre), e->Ressource,
                                                                                   semaines, b->Place);
                // The images begin at 13, just after the squares, which end at 12.
                int32_t x = r.left() + 13;
                for (const std::string& nom : ImagesDiagnosticsSeance(matiere, d)) {
                    const QImage image = ImageSansFuchsia(ImageRessource(nom));
                    if (!image.isNull())
                        p->drawImage(QPoint(x, r.top() + 2), image);
                    // The step is taken even when an image could not be loaded, so the following
                    // ones keep their places.
                    x += 8;
                }
                return;
            }
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
            p->setPen(e->Genre <= GenreNoeud::Professeur ? Qt::gray : Qt::black);
            p->drawText(r, Qt::AlignCenter, QString::number(e->Occurrences));
        };
        // Left empty for the father's lists, whose cells are not edited.
        TRoutineSaisieColonne saisie;
        if (!pere)
            saisie = [this, panneau](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&,
                                     bool& continuer) {
                continuer = false;
                ModifierRessourceSeance(panneau->NumeroListe(liste->parentWidget()), ligne);
            };
        // The entry routine is settled here, from the consultation mode at the time the columns
        // are declared. The deletion callback below asks for the mode again at each request.
        panneau->AjouterColonne(pere ? "1pere" : "1selectionne", 85, titre, nullptr, cellule,
                                ModeConsultation() ? nullptr : saisie);
        panneau->AjouterColonne("2", pere ? 26 : 37, titre, nullptr, compte, ModeConsultation() ? nullptr : saisie);
        panneau->SurRequeteSuppression = [](QObject*, TListCoord) { return !ModeConsultation(); };
        panneau->SurListeAccederHint = [this, pere](QObject*, int32_t liste, uint32_t, uint32_t ligne,
                                                    TypeNomColonne& nom, int32_t&) {
            std::string colonne;
            // The hint callback numbers the lists from 0, TexteBulle from 1.
            const std::string texte = TexteBulle(pere, liste + 1, int32_t(ligne), colonne);
            nom = colonne;
            return texte;
        };
        panneau->SurAccederInfoFantome = [this, panneau, pere](QObject* liste, int32_t, int32_t ligne) {
            return TexteFantome(pere, panneau->NumeroListe(qobject_cast<QWidget*>(liste)), ligne);
        };
        panneau->SetSurAccederCouleursFantome([this, panneau, pere](QObject* liste, TColor&, TColor& forme) {
            forme = CouleurCadreFantome(pere, panneau->NumeroListe(qobject_cast<QWidget*>(liste)), QCursor::pos());
        });
        // The lists' drawing walks the resource tables: their current records are put back after.
        panneau->SurSauverPointeurs = [](QObject*) {
            for (const cadre::Table* t : {&TableMatiere, &TableProfesseur, &TableClasse, &groupes::TableGroupe,
                                          &TablePartieDeClasse, &TableSalle})
                XiEmpiler(cadre::Handle(*t));
        };
        // Popped in the exact reverse order of the push. A table added to one of the two lists
        // must be added to the other at the mirrored position, or a record saved would not be
        // restored.
        panneau->SurRestaurerPointeurs = [](QObject*) {
            for (const cadre::Table* t : {&TableSalle, &TablePartieDeClasse, &groupes::TableGroupe, &TableClasse,
                                          &TableProfesseur, &TableMatiere})
                XiDepiler(cadre::Handle(*t));
        };
        // One callback serves both the keyboard and the end of a drag. ActionEnCours tells which
        // it was, and the cursor's position is taken as the point of the drop.
        panneau->SurSuppression = [this, panneau, pere](QObject* liste) {
            auto* l = qobject_cast<TQxSkinListe*>(liste);
            if (l == nullptr || l->Liste() == nullptr)
                return;
            if (pere)
                MultiListeCoursPereSurSuppression(panneau->NumeroListe(l), l->Liste()->ActionEnCours(), QCursor::pos());
            else
                MultiListeSeanceSurSuppression(panneau->NumeroListe(l), l->Liste()->ActionEnCours(), QCursor::pos());
        };
    }
}

// Loads a course into the view. The context and the window are kept as pointers, so both must stay
// alive while the view shows them. The grid is loaded first, since the session, its lists and its
// buttons are then read from it.
void TFrameVisuCoursComplexe::AfficherCoursComplexe(TPrecisionsCoursComplexe* precisions, ContexteCours* contexte,
                                                     INotifiableCoursComplexe* fenetre)
{
    FPartitions.Affichees.Vider();
    FFenetre = fenetre;
    FContextePere = contexte;
    if (precisions != nullptr) {
        FGrille->ChargerCoursComplexe(*precisions);
        RemplirNombreProfsVisibles(precisions->NombreGroupes());
    } else {
        // Without precisions the grid is not reloaded and no number of teachers is offered.
        ComboNombreProfsVisibles->clear();
    }
    const uint32_t pere = CoursComplexe();
    // Fills FClassesPartitions, on which the button's state depends in the next line.
    ClassesAvecPartitions();
    BtnChoisirPartition->setEnabled(FClassesPartitions.NombreElements > 0);
    ActualiserListeCoursPere();
    AjusterListes();
    LabelJourEtHeure->setText(QString::fromStdString(TexteJourEtHeure()));
    // Comes before the buttons and the session panel are refreshed, so that these describe the
    // session found again.
    ReselectionnerSeance();
    ActualiserBoutonsSeance();
    ActualiserPanneauSeance();
    TCours c{};
    const char* verrou = ImageVerrouillageCours(pere != 0 ? EtatCoursDe(pere) : 0);
    ImageVerrouillagePere->setPixmap(*verrou != 0 ? QPixmap::fromImage(ImageSansFuchsia(ImageRessource(verrou)))
                                                  : QPixmap());
    if (LireVcc(pere, c)) {
        const bool affichageSeul = AffichageSeul;
        // While this flag is set the three Appliquer methods bring their controls up to date
        // without writing to the course: showing a course must not modify it. The former value is
        // restored, in case the caller had already set it.
        AffichageSeul = true;
        // The lock box shows the opposite of the stored field: no volatile sessions means locked.
        AppliquerVerrouillage(c.CoursFilsVolatiles == 0, false, true);
        LireVcc(pere, c);
        AppliquerImpressionClasses(c.Impression);
        AppliquerImpressionProfesseurs(c.TypeImpressionSeances);
        AffichageSeul = affichageSeul;
    }
    FGrille->PlacerLibellesSemaines();
}

void TFrameVisuCoursComplexe::ActualiserListeCoursPere()
{
    // Must come first: it removes and adds part nodes, and the row counts below are read from the
    // context. Each list keeps at least one row, even when its genre has no entry.
    CalculerPartiesAffichees();
    for (int32_t n = 1; n <= GenreNoeud::Nombre; ++n)
        MultiListeCoursPere->ChangerNombreLignes(
            n, FContextePere != nullptr ? int32_t(std::max<uint32_t>(FContextePere->NombreGenre[n - 1], 1)) : 1);
}

void TFrameVisuCoursComplexe::ClassesAvecPartitions()
{
    // Emptied before the early return, so that without a course no class from the previous one
    // remains.
    FClassesPartitions.Vider();
    const uint32_t pere = CoursComplexe();
    if (FContextePere == nullptr || pere == 0)
        return;
    for (const TNoeudContexte* n = FContextePere->Noeuds; n != nullptr; n = n->Suivant) {
        // A class the course holds only through a group is left out, since its partition is not
        // chosen from here.
        if (n->Genre != GenreNoeud::Classe || n->Ressource == 0 ||
            RessourceViaGroupeSeulement(GenreRessource::Classe, n->Ressource, pere, TypeDomaineHebdomadaire::Toutes()))
            continue;
        bool avecPartition = false;
        // One partition is enough to keep the class; which one it is does not matter.
        ParcourirPartitionsDeClasse(n->Ressource, [&avecPartition] {
            avecPartition = true;
            return true;
        });
        if (avecPartition)
            FClassesPartitions.AjouterTrie(n->Ressource);
    }
}

// Rebuilds the part entries of the father's context from the partitions to show. It changes the
// context's nodes, so a node pointer obtained earlier may no longer be valid after the call.
void TFrameVisuCoursComplexe::CalculerPartiesAffichees()
{
    const uint32_t pere = CoursComplexe();
    if (FContextePere == nullptr || pere == 0)
        return;
    // 1. The class-part entries go.
    for (TNoeudContexte* n = FContextePere->Noeuds; n != nullptr;) {
        // The next node is read before the current one is freed.
        TNoeudContexte* suivant = n->Suivant;
        if (n->Genre == GenreNoeud::Partie && n->Ressource != 0) {
            RetirerNoeudContexte(n, *FContextePere);
            LibererNoeudContexte(n);
        }
        n = suivant;
    }
    // 2. The partitions of the parts the course or its sessions hold, those of its classes used nowhere else,
    // and the chosen ones.
    std::vector<uint32_t> famille = ListerCoursFils(pere);
    // The father is walked along with its sessions, so partitions used by either are found; its
    // own parts are also noted in directes.
    famille.insert(famille.begin(), pere);
    std::vector<uint32_t> directes;
    FPartitions.Affichees.Vider();
    for (uint32_t cours : famille) {
        if (!ChercherCours(cours))
            continue;
        // ChercherCours has just made this course current, and both the weeks and the walk below
        // work on the current course.
        const TypeDomaineHebdomadaire semaines = SemainesCoursCourant();
        ParcourirRessourcesDeGenreDuCoursCourant(
            GenreRessource::Partie,
            [&](const TVisiteRessource& v) {
                FPartitions.Affichees.AjouterTrie(PartitionDePartie(v.Ressource));
                if (cours == pere)
                    directes.push_back(v.Ressource);
                return 0;
            },
            nullptr, semaines, false, false);
    }
    for (const TNoeudContexte* n = FContextePere->Noeuds; n != nullptr; n = n->Suivant)
        if (n->Genre == GenreNoeud::Classe && n->Ressource != 0)
            ParcourirPartitionsDeClasse(n->Ressource, [this, pere] {
                // The walk over a class's partitions leaves the one visited as the current record
                // of its table, which is where its number is read.
                const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
                if (PartitionNouvelle(partition, pere))
                    FPartitions.Affichees.AjouterTrie(partition);
                return false;
            });
    // The chosen partitions are kept in a set of their own, so a user's choice survives each
    // recalculation even when no session uses it yet.
    FPartitions.Affichees.Union(FPartitions.Choisies);
    // 3. The entries back: the direct parts outside the shown partitions, then the parts of those.
    std::vector<uint32_t> parties;
    for (uint32_t partie : directes) {
        bool montree = false;
        for (int32_t i = 1; i <= FPartitions.Affichees.NombreElements && !montree; ++i)
            montree = FPartitions.Affichees.Element(i) == PartitionDePartie(partie);
        if (!montree)
            parties.push_back(partie);
    }
    for (int32_t i = 1; i <= FPartitions.Affichees.NombreElements; ++i)
        for (uint32_t partie : PartiesDePartition(FPartitions.Affichees.Element(i)))
            parties.push_back(partie);
    // The search in the context prevents a second entry for a part already there.
    for (uint32_t partie : parties)
        if (ChercherNoeudDeRessource(GenreRessource::Partie, partie, FContextePere->Noeuds) == nullptr)
            AjouterNoeudContexte(partie, 0, 1, *FContextePere, GenreNoeud::Partie);
    // The walks above moved the current course; the father is made current again for what follows.
    ChercherCours(pere);
}

std::string TFrameVisuCoursComplexe::TexteBulle(bool pere, int32_t liste, int32_t ligne, std::string& colonne) const
{
    const ContexteCours* x = pere ? FContextePere : FGrille->ContexteSeance();
    const TNoeudContexte* e =
        x != nullptr && liste >= 1 ? NoeudDeRangDansGenre(uint32_t(ligne + 1), uint8_t(liste - 1), *x) : nullptr;
    if (e == nullptr || e->Ressource == 0)
        return {};
    // The column's name is the list's title cut to its first 30 bytes. It is left unchanged when
    // there is no entry under the pointer.
    colonne = TraduireCle(TitresListesVcc[liste - 1]).substr(0, 30);
    return TexteEntreeVcc(*e, x);
}

// Gives the text that follows the pointer during a drag. An empty text is returned for the genres
// that are not dragged and for a row without a resource.
std::string TFrameVisuCoursComplexe::TexteFantome(bool pere, int32_t liste, int32_t ligne) const
{
    const ContexteCours* x = pere ? FContextePere : FGrille->ContexteSeance();
    const TNoeudContexte* e =
        x != nullptr && liste >= 1 ? NoeudDeRangDansGenre(uint32_t(ligne + 1), uint8_t(liste - 1), *x) : nullptr;
    // Subjects and teachers are not dragged.
    if (e == nullptr || e->Ressource == 0 || e->Genre <= GenreNoeud::Professeur)
        return {};
    std::string texte;
    if (e->Genre == GenreNoeud::Partie)
        NomRessource(GenreRessource::Partie, e->Ressource, 2, texte, 0);
    else
        NomRessourceAffichable(RangDeGenre(e->Genre), e->Ressource, nullptr, texte, "", false, 2, 0);
    return texte;
}

// Blue over the list the drag started from, green where a session is there to receive the
// resource, red elsewhere. Red does not mean that a drop has no effect: a session's resource
// released outside the grid leads to the question about removing it.
TColor TFrameVisuCoursComplexe::CouleurCadreFantome(bool pere, int32_t liste, const QPoint& ecran) const
{
    const TQxMultiListes* source = pere ? MultiListeCoursPere : MultiListeSeance;
    if (const TQxSkinListe* l = liste >= 1 ? source->Liste(liste) : nullptr;
        l != nullptr && QRect(l->mapToGlobal(QPoint(0, 0)), l->size()).contains(ecran))
        return 0xFF0000; // blue (0x00BBGGRR)
    // The father's resources may also be dropped on the session's lists, which accept them only
    // when a session is selected.
    if (pere && QRect(MultiListeSeance->mapToGlobal(QPoint(0, 0)), MultiListeSeance->size()).contains(ecran))
        return SeanceSelectionnee() != 0 ? TColor(0x00FF00) : TColor(0x0000FF);
    bool dedans = false;
    return SeanceSousPoint(ecran, dedans) != 0 ? TColor(0x00FF00) : TColor(0x0000FF);
}

void TFrameVisuCoursComplexe::PanelCoursPereResize()
{
    // The bottom panel keeps its height and the lists take the rest: with a height of 300 and a
    // panel of 52 it starts at 248 and the lists get 226. The maximum avoids a negative height
    // when the panel is very small.
    const int32_t bas = PanelCoursPere->height() - PanelPartition->height();
    PanelPartition->setGeometry(0, bas, PanelCoursPere->width(), PanelPartition->height());
    MultiListeCoursPere->setGeometry(2, 20, PanelCoursPere->width() - 4, std::max(bas - 22, 0));
    ImageVerrouillagePere->move(PanelCoursPere->width() - 20, 1);
}

void TFrameVisuCoursComplexe::PanelSeanceResize()
{
    // The same layout as the father's panel: 300 less 56 puts the bottom panel at 244 and leaves
    // 222 for the lists.
    const int32_t bas = PanelSeance->height() - PanelPondAlt->height();
    PanelPondAlt->setGeometry(0, bas, PanelSeance->width(), PanelPondAlt->height());
    MultiListeSeance->setGeometry(2, 20, PanelSeance->width() - 4, std::max(bas - 22, 0));
}

void TFrameVisuCoursComplexe::BtnChoisirPartitionClick()
{
    TQxSelecPartition selecteur(FClassesPartitions, FPartitions.Choisies, FPartitions.Affichees);
    const QRect ancrage(MultiListeCoursPere->mapToGlobal(QPoint(0, 0)), MultiListeCoursPere->size());
    // A cancelled choice skips the refresh. After OK the recalculation adds the chosen partitions
    // to those shown.
    if (selecteur.Choisir(this, ancrage))
        ActualiserListeCoursPere();
}

// Gives three answers: 0 with dedans false outside the grid, 0 with dedans true over a place
// without a session, and the session's number with dedans true. Callers need dedans to tell the
// first two apart.
uint32_t TFrameVisuCoursComplexe::SeanceSousPoint(const QPoint& ecran, bool& dedans) const
{
    dedans = false;
    const QPoint p = FGrille->mapFromGlobal(ecran);
    int32_t premiere = 0;
    if (QScrollArea* conteneur = FGrille->Conteneur())
        premiere = conteneur->verticalScrollBar()->value() / std::max(FGrille->RowHeight(), 1);
    // The point is given in the grid's own coordinates, and the scrolling goes in separately, as
    // the first day and the first row: a scroll of 60 with rows of 20 starts at row 3.
    const TCoupGrilleSeances coup = TesterCoupGrilleSeances(
        p.x(), p.y(), FGrille->PositionDefilement(1), FGrille->ColWidth(), FGrille->RowHeight(),
        FGrille->Biseaux() + FGrille->EpaisseurTitreLignes(), FGrille->Biseaux() + FGrille->EpaisseurTitreColonnes(),
        FGrille->VisibleCol(), FGrille->VisibleRow(), premiere);
    // A column past the last day counts as outside, which also protects the access to Journee
    // below.
    if (!coup.Dedans || coup.Colonne < 0 || coup.Colonne >= FGrille->NombreJournees())
        return 0;
    dedans = true;
    return SeanceALaLigne(CoursComplexe(), FGrille->Journee(coup.Colonne)->Ressource(), coup.Ligne, coup.Demi);
}

// Handles a resource dragged from the father's lists. Dropped on the session's lists or on a
// session of the grid, it is added to that session; dropped elsewhere, a class or a part acts on
// the choice of partitions.
void TFrameVisuCoursComplexe::MultiListeCoursPereSurSuppression(int32_t liste, bool clavier, const QPoint& ecran)
{
    // Subjects and teachers stay; only a drop moves something.
    if (clavier || liste <= 2 || ModeConsultation() || FContextePere == nullptr)
        return;
    TQxSkinListe* l = MultiListeCoursPere->Liste(liste);
    const TNoeudContexte* noeud =
        l->NombreLignesSelectionnees() > 0
            ? NoeudDeRangDansGenre(l->LigneSelectionnee(1) + 1, uint8_t(liste - 1), *FContextePere)
            : nullptr;
    if (noeud == nullptr || noeud->Ressource == 0)
        return;
    // Genre and number are copied out of the node, so what follows does not depend on the node
    // staying in the context.
    const uint8_t genre = RangDeGenre(noeud->Genre);
    const uint32_t ressource = noeud->Ressource;
    bool change = false;
    const QRect seance(MultiListeSeance->mapToGlobal(QPoint(0, 0)), MultiListeSeance->size());
    bool dedans = false;
    if (seance.contains(ecran)) {
        const uint32_t s = SeanceSelectionnee();
        // AjouterRessourceSeance is given no session: it works on the current course, so
        // ChercherCours has to succeed first. The order of the conditions ensures it.
        change = s != 0 && ChercherCours(s) && AjouterRessourceSeance(genre, ressource);
    } else if (const uint32_t bloc = SeanceSousPoint(ecran, dedans); dedans) {
        // Over a place without a session nothing changes, and the branches below are not tried
        // either.
        change = bloc != 0 && ChercherCours(bloc) && AjouterRessourceSeance(genre, ressource);
    } else if (genre == GenreRessource::Classe) {
        bool demander = true;
        // Walked from the end, so that an entry taken out of the set during the loop would not
        // make it skip another one.
        for (int32_t i = FPartitions.Affichees.NombreElements; i >= 1; --i) {
            const uint32_t partition = FPartitions.Affichees.Element(i);
            if (ClasseDePartition(partition) != ressource)
                continue;
            // The question is asked for the first partition only. Once that one is accepted the
            // others of the class follow without asking, and a refusal ends the loop.
            if (!ChangerPartition(FContextePere, FPartitions, partition, true, demander, 0, nullptr))
                break;
            demander = false;
            change = true;
        }
    } else if (genre == GenreRessource::Partie) {
        change = ChangerPartition(FContextePere, FPartitions, PartitionDePartie(ressource), false, true, 0, nullptr);
    }
    if (change)
        NotifierModification(nullptr, true);
}

// Handles a resource leaving the selected session: moved when dropped on another session, removed
// after a question when dropped outside the grid or deleted from the keyboard, and left alone when
// dropped on its own session or on a free place.
void TFrameVisuCoursComplexe::MultiListeSeanceSurSuppression(int32_t liste, bool clavier, const QPoint& ecran)
{
    ContexteCours* s = FGrille->ContexteSeance();
    if (liste <= 2 || ModeConsultation() || s == nullptr || s->Cours.Nombre == 0)
        return;
    TQxSkinListe* l = MultiListeSeance->Liste(liste);
    const TNoeudContexte* noeud =
        l->NombreLignesSelectionnees() > 0 ? NoeudDeRangDansGenre(l->LigneSelectionnee(1) + 1, uint8_t(liste - 1), *s)
                                           : nullptr;
    if (noeud == nullptr || noeud->Ressource == 0)
        return;
    const uint8_t genre = RangDeGenre(noeud->Genre);
    const uint32_t ressource = noeud->Ressource;
    const uint32_t seance = s->Cours.Elements[0];
    bool dedans = false;
    // The keyboard has no drop point: dedans stays false, which leads to the removal branch.
    const uint32_t autre = clavier ? 0 : SeanceSousPoint(ecran, dedans);
    if (!clavier && dedans && autre != 0 && autre != seance) {
        // Moved to another session; when that one refuses it, it comes back.
        ChercherCours(seance);
        // It is taken out of the old session before being offered to the new one, and each call
        // acts on the current course, hence the ChercherCours before every step.
        RetirerRessourceSeance(genre, ressource);
        if (!ChercherCours(autre) || !AjouterRessourceSeance(genre, ressource))
            if (ChercherCours(seance))
                AjouterRessourceSeance(genre, ressource);
    } else if (!dedans) {
        if (!DemanderVcc(TraduireCle("FicCrsCoVvSupprimerRessourceSelection")))
            return;
        // Works on the node and its context, unlike the move above, which uses genre and number.
        RetirerRessourceEntree(*noeud, *s);
    } else {
        // Leaves without notifying, since nothing was touched.
        return;
    }
    NotifierModification(nullptr, true);
}

// Opens the chooser that suits the list and applies the choice to the selected session. The number
// of the session is kept before the window opens, and it is used afterwards instead of reading the
// selection again.
void TFrameVisuCoursComplexe::ModifierRessourceSeance(int32_t liste, int32_t ligne)
{
    ContexteCours* s = FGrille->ContexteSeance();
    // Teachers are not edited here.
    if (liste < 1 || liste == 2 || ModeConsultation() || s == nullptr || s->Cours.Nombre == 0 ||
        FContextePere == nullptr)
        return;
    if (liste == 1) {
        // The subject: the single choice over the view, a little lower; the father's link follows in the step.
        const uint32_t seance = s->Cours.Elements[0];
        std::vector<TMatiereChoisie> choisies;
        const QRect vue(mapToGlobal(QPoint(0, 0)), size());
        // Goes on only with exactly one subject returned and a session that can still be found,
        // which also makes it the current course for the next call.
        if (ChoisirMatieres(&choisies, false, 1, vue.translated(0, 12)) != 1 || choisies.empty() ||
            !ChercherCours(seance))
            return;
        AppliquerMatiereSeance(choisies.front().Matiere, choisies.front().Option);
        NotifierModification(nullptr, true);
        return;
    }
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), *s);
    const uint32_t seance = s->Cours.Elements[0];
    // On an empty row there is no node and the former resource is 0: the same path then serves to
    // add a resource instead of replacing one.
    const uint32_t ancienne = noeud != nullptr ? noeud->Ressource : 0;
    const uint8_t genreListe = uint8_t(liste - 1);
    TSelecRessourcesDepuisFiche chooser(*FContextePere, ancienne, genreListe, seance);
    const QRect ancrage(MultiListeSeance->mapToGlobal(QPoint(0, 0)), MultiListeSeance->size());
    const uint32_t nouvelle = chooser.ChoisirRessource(this, ancrage);
    if (nouvelle == 0)
        return;
    const uint8_t genre = RangDeGenre(genreListe);
    // A resource the course holds only through a group is not handled alone: the user is told so
    // and the session stays as it was.
    if (RessourceViaGroupeSeulement(genre, nouvelle, CoursComplexe(), TypeDomaineHebdomadaire::Toutes())) {
        AfficherMessage(true, TraduireCle("FicCrsCoManipulerViaGroupe"), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    if (ConfirmerRemplacementRessourceSeance(genre, ancienne, nouvelle, seance))
        NotifierModification(nullptr, true);
}

void TFrameVisuCoursComplexe::AjusterListes()
{
    const ContexteCours* s = FGrille->ContexteSeance();
    // At least one row per list, so an empty genre still offers a cell to click for adding a
    // resource.
    for (int32_t n = 1; n <= GenreNoeud::Nombre; ++n)
        MultiListeSeance->ChangerNombreLignes(n, s != nullptr ? int32_t(std::max<uint32_t>(s->NombreGenre[n - 1], 1)) : 1);
}

std::string TFrameVisuCoursComplexe::TexteJourEtHeure() const
{
    return CoursComplexe() != 0 ? TexteCoursDuJourCoursComplexe(CoursComplexe()) : std::string();
}

void TFrameVisuCoursComplexe::ReselectionnerSeance()
{
    const uint32_t seance = FSeanceRetenue;
    // The session kept may have been deleted or belong to another course; without a block for it
    // in the grid, the selection is left as it is.
    if (seance == 0 || FGrille->ChercherBlocCours(seance) == nullptr)
        return;
    FGrille->SelectionnerSeance(FGrille->ChercherBlocCours(seance), seance, Qt::NoModifier);
}

// Spreads a change to the grid, the lists and the window. The sender is compared at each stage, so
// a change is not sent back to where it came from. With reconstruire the sessions are placed
// again; without it the existing content is just redrawn.
void TFrameVisuCoursComplexe::NotifierModification(QObject* emetteur, bool reconstruire)
{
    // Noted before the grid is rebuilt, so that ReselectionnerSeance can find the session again if
    // the window reloads the view.
    FSeanceRetenue = SeanceSelectionnee();
    if (emetteur != this) {
        if (reconstruire) {
            // A change of resources can alter the number of combinations, so the lock is checked
            // again, as a forced call and without a message.
            AppliquerVerrouillage(CBVerrouiller->Checked(), false, true);
            // Hidden while its blocks are replaced and shown again only when the lists agree with
            // it.
            FGrille->hide();
            FGrille->PlacerSeancesDansJournees(false);
            FGrille->PlacerSeancesDansJournees(true);
            if (ContexteCours* s = FGrille->ContexteSeance(); s != nullptr && s->Cours.Nombre > 0) {
                // The number is copied first, because the next line resets the context that holds
                // it.
                const uint32_t seance = s->Cours.Elements[0];
                InitialiserContexteCours(*s);
                RemplirContexteRessourcesCours(seance, true, *s, SemainesCourantes());
            }
            ActualiserListeCoursPere();
            AjusterListes();
            FGrille->show();
        } else {
            if (emetteur != FGrille)
                FGrille->update();
            MultiListeSeance->RafraichirListes();
            MultiListeCoursPere->RafraichirListes();
        }
        ActualiserBoutonsSeance();
        ActualiserPanneauSeance();
    }
    // FFenetre is an interface and not a QObject, so a dynamic cast is needed to compare it with
    // the sender.
    if (FFenetre != nullptr && emetteur != dynamic_cast<QObject*>(FFenetre))
        FFenetre->NotifierModification(this, reconstruire);
}

// Makes the session's context, the lists, the buttons and the panel follow a new selection, then
// tells the window. Session 0 leaves the context empty, which disables the panel.
void TFrameVisuCoursComplexe::NotifierSelectionSeance(QObject* emetteur, uint32_t seance)
{
    if (ContexteCours* s = FGrille->ContexteSeance(); s != nullptr) {
        InitialiserContexteCours(*s);
        if (seance != 0)
            RemplirContexteRessourcesCours(seance, true, *s, SemainesCourantes());
        // When the grid is the sender its selection is already right. From elsewhere the grid is
        // told, and the block is brought into view if it has one.
        if (emetteur != FGrille) {
            FGrille->FixerCoursSelectionnes(seance != 0 ? std::vector<uint32_t>{seance} : std::vector<uint32_t>{});
            if (TBloc* b = FGrille->ChercherBlocCours(seance))
                FGrille->MontrerCours(b);
        }
    }
    AjusterListes();
    ActualiserBoutonsSeance();
    ActualiserPanneauSeance();
    if (FFenetre != nullptr && emetteur != dynamic_cast<QObject*>(FFenetre))
        FFenetre->NotifierSelectionSeance(this, seance);
}

void TFrameVisuCoursComplexe::RafraichirListeSeance() { MultiListeSeance->RafraichirListes(); }

void TFrameVisuCoursComplexe::RemplirNombreProfsVisibles(int32_t professeurs)
{
    ComboNombreProfsVisibles->clear();
    // Six at most are offered, however many teachers the course has.
    const int32_t maximum = std::min(professeurs, 6);
    for (int32_t i = 1; i <= maximum; ++i)
        ComboNombreProfsVisibles->addItem(QString::number(i));
    // The former choice is kept if it still fits: with 4 teachers a choice of 2 stays, while 5 or
    // no choice becomes 4. Without teachers the value is 0, the combo gets index -1 and the grid
    // keeps its columns.
    if (FNombreProfsVisibles == 0 || FNombreProfsVisibles > maximum)
        FNombreProfsVisibles = maximum;
    ComboNombreProfsVisibles->setCurrentIndex(FNombreProfsVisibles - 1);
    if (FNombreProfsVisibles > 0)
        FGrille->SetVisibleCol(FNombreProfsVisibles);
}

void TFrameVisuCoursComplexe::ComboNombreProfsVisiblesChange()
{
    FNombreProfsVisibles = ComboNombreProfsVisibles->currentIndex() + 1;
    FGrille->SetVisibleCol(FNombreProfsVisibles);
    FGrille->update();
    FGrille->PlacerLibellesSemaines();
}

// Sets the lock box and, unless the view is only displaying, stores the matching state in the
// father. Too many combinations force the lock, and FVerrouillageForce remembers that it was not
// the user's wish.
void TFrameVisuCoursComplexe::AppliquerVerrouillage(bool verrouiller, bool message, bool forcage)
{
    const uint32_t pere = CoursComplexe();
    if (pere == 0 || !ChercherCours(pere))
        return;
    // Takes no course as argument and so depends on the father having just been made current.
    const bool trop = TropDeCombinaisonsCoursVolatils();
    // A forced lock ends as soon as the number is back within the limit, whatever was asked in
    // this call.
    if (!trop && FVerrouillageForce != 0) {
        FVerrouillageForce = 0;
        // The box is set without notification throughout, otherwise each change would call this
        // method again through OnClick.
        CBVerrouiller->CocherSansNotification(false);
    } else if (verrouiller) {
        CBVerrouiller->CocherSansNotification(true);
    } else if (trop) {
        // Unlocking is refused above the limit: the box comes back at once and the forced mark records it.
        const bool etaitCoche = CBVerrouiller->Checked();
        CBVerrouiller->CocherSansNotification(true);
        if (message)
            AfficherMessage(true, TraduireCle("FicCrsCoLeNombreDAgencements"), "", true, 0, BoutonsMessage::OK, 0);
        // The mark is set when the call is forced, when the box was not ticked, or when the user
        // was told; a silent, unforced call on a ticked box leaves it as it was.
        if (forcage || !etaitCoche || message)
            FVerrouillageForce = 1;
    } else {
        CBVerrouiller->CocherSansNotification(false);
    }
    TCours c{};
    // The field means the opposite of the box, so equal values are a disagreement: a ticked box
    // with volatile sessions still on leads to a write. When they already agree the course is not
    // touched.
    if (!AffichageSeul && LireVcc(pere, c) && (c.CoursFilsVolatiles != 0) == CBVerrouiller->Checked()) {
        ChercherCours(pere);
        FixerCoursFilsVolatilesCoursCourant(!CBVerrouiller->Checked());
    }
    FGrille->RafraichirTousLesBlocs();
}

// Bit 1 regroups the content in one block, bit 2 names the groups and bit 4 the parts; with
// neither of these two no name is printed. The method brings the controls in line with the value
// and stores it when it differs.
void TFrameVisuCoursComplexe::AppliquerImpressionClasses(uint8_t impression)
{
    const uint32_t pere = CoursComplexe();
    bool possible = false;
    if (pere != 0 && ChercherCours(pere))
        possible = ImpressionMonoBlocPossibleCoursCourant();
    uint8_t valeur = impression;
    // Only the regrouping bit is dropped when it is not possible: 3 becomes 2, so the choice of
    // name is kept although its buttons are disabled.
    if (!possible)
        valeur = uint8_t(valeur & ~1u);
    CBImpressionMonoBloc->setEnabled(possible);
    CBImpressionMonoBloc->CocherSansNotification((valeur & 1) != 0);
    const bool bloc = (valeur & 1) != 0;
    for (TQxSkinRadioButton* b : {RBCGroupes, RBCParties, RBCAucun})
        b->setEnabled(bloc);
    RBCGroupes->CocherSansNotification((valeur & 2) != 0);
    RBCParties->CocherSansNotification((valeur & 4) != 0);
    RBCAucun->CocherSansNotification((valeur & 6) == 0);
    TCours c{};
    if (!AffichageSeul && pere != 0 && LireVcc(pere, c) && c.Impression != valeur)
        FixerImpressionCours(pere, valeur);
}

void TFrameVisuCoursComplexe::AppliquerImpressionProfesseurs(uint8_t type)
{
    // A type other than 1, 2 or 3 leaves the three buttons unticked.
    RBClasses->CocherSansNotification(type == 1);
    RBParties->CocherSansNotification(type == 2);
    RBGroupes->CocherSansNotification(type == 3);
    const uint32_t pere = CoursComplexe();
    TCours c{};
    if (!AffichageSeul && pere != 0 && LireVcc(pere, c) && c.TypeImpressionSeances != type)
        FixerTypeImpressionSeancesCours(pere, type);
}

void TFrameVisuCoursComplexe::CBImpressionMonoBlocClick()
{
    TCours c{};
    if (!LireVcc(CoursComplexe(), c))
        return;
    // Starts from the stored value, so that ticking the box changes bit 1 alone and keeps the
    // choice of name.
    AppliquerImpressionClasses(CBImpressionMonoBloc->Checked() ? uint8_t(c.Impression | 1) : uint8_t(c.Impression & ~1u));
}

void TFrameVisuCoursComplexe::RBChoixImpressionClassesClick(uint8_t bits)
{
    TCours c{};
    if (!LireVcc(CoursComplexe(), c))
        return;
    // The name bits exclude each other, so both are replaced together and the regrouping bit is
    // kept: a stored 3 with a click on the parts gives (3 & 1) | 4 = 5.
    AppliquerImpressionClasses(uint8_t((c.Impression & 1) | bits));
}

void TFrameVisuCoursComplexe::RBChoixImpressionProfsClick(uint8_t type) { AppliquerImpressionProfesseurs(type); }

void TFrameVisuCoursComplexe::ActualiserBoutonsSeance()
{
    const uint32_t seance = SeanceSelectionnee();
    // Also reached when the selected session no longer exists, so a button cannot stay enabled for
    // a deleted one.
    if (seance == 0 || !ChercherCours(seance)) {
        for (TQxbsSkinButton* b : {BtnDupliquer, BtnViderSeance, BtnSupprimer})
            b->setEnabled(false);
        return;
    }
    // Evaluates the current course, made current by the test above, and leaves its result in
    // EtatSeanceCourante.
    EvaluerSeanceCourante();
    const TEtatSeance& e = EtatSeanceCourante();
    const bool modifiable = !ModeConsultation();
    // Duplicating needs a free place: the first one found has to be below the number of places in
    // the week. The maximum keeps a negative setting from turning into a huge unsigned number.
    BtnDupliquer->setEnabled(modifiable && e.PremierePlaceLibre < uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)));
    BtnViderSeance->setEnabled(modifiable && e.SeanceAVider);
    BtnSupprimer->setEnabled(modifiable && e.ProfesseurDansPlusieursSeances);
    // Makes the session current again, whatever the evaluation visited.
    ChercherCours(seance);
}

// Refills the alternation and weighting choices for the selected session. FAlternances and
// FPonderations run parallel to the combos: position i of the combo is the record at position i of
// the vector, so an item and its number must be added together.
void TFrameVisuCoursComplexe::ActualiserPanneauSeance()
{
    const uint32_t seance = SeanceSelectionnee();
    ComboAlternance->clear();
    ComboPonderation->clear();
    PanelPonderation->clear();
    FAlternances.clear();
    FPonderations.clear();
    TCours c{};
    if (seance == 0 || !LireVcc(seance, c)) {
        PanelSeance->setEnabled(false);
        return;
    }
    PanelSeance->setEnabled(true);
    const bool modifiable = !ModeConsultation();
    ComboAlternance->setEnabled(modifiable);
    ComboPonderation->setEnabled(modifiable);
    BtnPonderation->setEnabled(modifiable);
    PanelPonderation->setText(QString::fromStdString(LibellePonderation(c.Ponderation)));
    void* h = cadre::Handle(TableAlternance);
    int32_t indice = -1;
    {
        // The guard puts the table's position back at the end of the block, since the walk moves
        // it.
        XiPositionGuard garde(h);
        for (bool encore = XiPremier(h, 3); encore; encore = XiSuivant(h, 3)) {
            const std::string code = CodeAlternanceCourante();
            // An alternation without a code is not offered; skipping it before both additions
            // keeps the combo and the vector in step.
            if (code.empty())
                continue;
            const uint32_t a = XiNumeroCourant(h);
            if (a == c.Alternance)
                indice = ComboAlternance->count();
            // Reads as the code and a fraction of the year: a code Q1 with 18 weeks out of 36
            // gives "Q1 (18/36)".
            ComboAlternance->addItem(QString::fromStdString(
                code + " (" + std::to_string(NumerateurAlternance(a)) + "/" +
                std::to_string(TMethodesDomaine::NombreDeSemaines(InfosBase().SemainesAnnee)) + ")"));
            FAlternances.push_back(a);
        }
    }
    // A session on the default alternation gets an extra entry showing its number of weeks. It is
    // recorded as 0, which ComboAlternanceChange treats as nothing to change.
    if (IdentDAlternance(c.Alternance) == IdentAlternanceParDefaut()) {
        ChercherCours(seance);
        ComboAlternance->addItem(QString::number(NombreSemainesCoursCourant(SemainesCourantes())));
        FAlternances.push_back(0);
        indice = ComboAlternance->count() - 1;
    }
    // When no item matched, the index is still -1 and the combo shows no selection.
    ComboAlternance->setCurrentIndex(indice);
    void* p = cadre::Handle(TablePonderation);
    indice = -1;
    {
        XiPositionGuard garde(p);
        for (bool encore = XiPremier(p, 4); encore; encore = XiSuivant(p, 4)) {
            if (XiNumeroCourant(p) == c.Ponderation)
                indice = ComboPonderation->count();
            ComboPonderation->addItem(QString::fromStdString(LibellePonderationCourante()));
            FPonderations.push_back(XiNumeroCourant(p));
        }
    }
    ComboPonderation->setCurrentIndex(indice);
}

void TFrameVisuCoursComplexe::ComboAlternanceChange()
{
    const uint32_t seance = SeanceSelectionnee();
    const int32_t i = ComboAlternance->currentIndex();
    TCours c{};
    // The position is checked against the vector, which may have been refilled, and the session
    // must still be readable.
    if (seance == 0 || i < 0 || size_t(i) >= FAlternances.size() || !LireVcc(seance, c))
        return;
    const uint32_t a = FAlternances[size_t(i)];
    if (a == 0 || a == c.Alternance)
        return;
    if (!DemanderVcc(TraduireCle("FicCrsCoVvModifierAlternance") + "\r\n" + TraduireCle("FicCrsCoSeanceEnseignement"))) {
        // On a refusal the panel is filled again, which puts the combo back on the session's
        // stored alternation.
        ActualiserPanneauSeance();
        return;
    }
    // The father's link with the session's teacher follows when all its sessions share it.
    ChercherCours(seance);
    ChangerAlternanceSeance(a);
    NotifierModification(nullptr, true);
}

void TFrameVisuCoursComplexe::ComboPonderationChange()
{
    const uint32_t seance = SeanceSelectionnee();
    const int32_t i = ComboPonderation->currentIndex();
    TCours c{};
    if (seance == 0 || i < 0 || size_t(i) >= FPonderations.size() || !LireVcc(seance, c))
        return;
    AppliquerPonderation(FPonderations[size_t(i)]);
}

void TFrameVisuCoursComplexe::BtnPonderationClick()
{
    const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
    uint32_t p = 0;
    // The weighting window is reached through a hook that may not be installed; a 0 left in p is
    // treated as no choice.
    if (SeanceSelectionnee() != 0 && choisir && choisir(p, {}) && p != 0)
        AppliquerPonderation(p);
}

// Common end of the combo and of the button: the same weighting again is ignored without a
// question, and a refusal refills the panel to show the stored one.
void TFrameVisuCoursComplexe::AppliquerPonderation(uint32_t p)
{
    const uint32_t seance = SeanceSelectionnee();
    TCours c{};
    if (seance == 0 || !LireVcc(seance, c) || p == c.Ponderation)
        return;
    if (!DemanderVcc(TraduireCle("FicCrsCoVvModifierPonderation") + "\r\n" + TraduireCle("FicCrsCoCetteSeanceEnseignement"))) {
        ActualiserPanneauSeance();
        return;
    }
    // Done again after the question, because ChangerPonderationSeance acts on the current course.
    ChercherCours(seance);
    ChangerPonderationSeance(p);
    NotifierModification(nullptr, true);
}

// Asks what to empty, starting from the ticks of the last accepted answer. They are replaced only
// on a Yes, so a refusal does not change what is proposed next time.
bool TFrameVisuCoursComplexe::DemanderOptionsVidage(const std::string& question)
{
    std::array<bool, 3> cases{(FOptionsVidage & OptionViderVisu::Matieres) != 0,
                              (FOptionsVidage & OptionViderVisu::Eleves) != 0,
                              (FOptionsVidage & OptionViderVisu::Salles) != 0};
    // Without a question function the answer counts as no, so nothing is emptied unasked.
    const bool oui = DemanderCasesVidage && DemanderCasesVidage(question, cases);
    if (!oui)
        return false;
    FOptionsVidage = uint8_t((cases[0] ? OptionViderVisu::Matieres : 0) | (cases[1] ? OptionViderVisu::Eleves : 0) |
                             (cases[2] ? OptionViderVisu::Salles : 0));
    return true;
}

void TFrameVisuCoursComplexe::ViderSeances(bool toutes)
{
    const uint32_t pere = CoursComplexe();
    const uint32_t seance = SeanceSelectionnee();
    if (pere == 0 || (!toutes && seance == 0))
        return;
    if (!DemanderOptionsVidage(TraduireCle(toutes ? "FicCrsCoConfirmerViderToutesSeances" : "FicCrsCoConfirmerViderSeance")))
        return;
    // The view's remembered bits and those of the emptying operation are two separate sets, hence
    // a translation bit by bit.
    const uint16_t options = uint16_t(((FOptionsVidage & OptionViderVisu::Matieres) ? OptionVidage::Matiere : 0) |
                                      ((FOptionsVidage & OptionViderVisu::Eleves) ? OptionVidage::Eleves : 0) |
                                      ((FOptionsVidage & OptionViderVisu::Salles) ? OptionVidage::Salles : 0));
    // The whole list is taken before the first session is emptied, so the loop does not depend on
    // a walk that its own changes could disturb.
    const std::vector<uint32_t> seances = toutes ? SeancesEnOrdreDEnregistrement(pere) : std::vector<uint32_t>{seance};
    for (uint32_t s : seances)
        if (ChercherCours(s))
            ViderSeanceCourante(options);
    // A single notification after the loop: the grid is rebuilt once, even when all the sessions
    // were emptied.
    NotifierModification(nullptr, true);
}

void TFrameVisuCoursComplexe::BtnSupprimerClick()
{
    const uint32_t seance = SeanceSelectionnee();
    if (seance == 0 || !DemanderVcc(TraduireCle("FicCrsCoVvSupprimerCours")))
        return;
    if (ChercherCours(seance))
        if (const auto& supprimer = CrochetsDesOperationsCours().SupprimerSeanceCourante)
            supprimer();
    // The context still describes the deleted session. Resetting it makes SeanceSelectionnee give
    // 0, so the notification neither refills it nor keeps that number for a later selection.
    if (ContexteCours* s = FGrille->ContexteSeance())
        InitialiserContexteCours(*s);
    FGrille->PlacerSeancesDansJournees(false);
    NotifierModification(nullptr, true);
}

void TFrameVisuCoursComplexe::BtnDupliquerClick()
{
    const uint32_t seance = SeanceSelectionnee();
    if (seance == 0 || !DemanderVcc(TraduireCle("FicCrsCoVvDupliquerCours")) || !ChercherCours(seance))
        return;
    const uint32_t copie = DupliquerSeanceCourante(SemainesCoursCourant());
    // The rebuild comes before the selection, because the copy needs a block in the grid to be
    // found and shown. If no copy was made, the original stays selected.
    NotifierModification(nullptr, true);
    if (copie != 0)
        NotifierSelectionSeance(nullptr, copie);
}

void InscrireFicVisuCoursComplexe()
{
    TracerDansLeFichierDuProgramme("Initialisation du module FicVisuCoursComplexe.");
}
