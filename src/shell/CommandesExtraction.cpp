/*
 * Carries out the extraction commands of the menus: a handler reads where the user is (genre,
 * group, tab) and the item's tag, then picks the extraction routine to run and the refresh or
 * display that follows it. The handlers are entered by name in the command table by
 * InscrireCommandesExtraction, which first fills the hooks through which the extraction module and
 * the periods window call back here. Windows and meeting routines that belong to other layers are
 * reached through one shared hook structure. The extraction of problem courses runs inside a scope
 * object that switches the display to the whole year before it and completes the change of weeks
 * after it.
 */
#include "shell/CommandesExtraction.h"
#include "framework/base/Crochets.h"

#include "controls/menus/QxPopupMenu.h"
#include "councils/ActionsConseils.h"
#include "forecast/services/WinServi.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/Disque.h"
#include "framework/time/Semaines.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "shell/CommandesEdition.h"
#include "shell/CommandesMenusOutils.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinExtra.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "lists/WinTri.h"
#include "lists/ui/FicListeSalle.h"
#include "model/records/WinAffRessource.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <utility>

namespace cm = commandes_menus;

namespace {


// Its address, not its value, is what gets passed to DebutCommandeDifferee, so it must stay an
// object with its own storage.
constexpr char CodeDefinirExtraction = 0;

CrochetsCommandesExtraction& KExtraction() { return CrochetsDesCommandesExtraction(); }

// No item gives 0, the variant that extracts every row. The tag is narrowed to eight bits, so it
// must stay between 0 and 255: a tag of 256 would read as 0.
uint8_t VarianteExtraction(const TQxMenuItem* element)
{
    return element != nullptr ? static_cast<uint8_t>(element->Tag) : 0;
}

void AfficherChemin(const char* chemin)
{
    faits_fenetres::AfficherAffichageParChemin(chemin);
}

// The courses of the services selected in the service displays, then the views refreshed.
void ExtraireCoursServices()
{
    ExtraireCoursDesServicesSelectionnes();
    cm::ActualiserToutesLesVues();
}

// The subjects tab is tested first and takes all its variants to the subjects routine. In the
// services group, variant 2 alone has its own routine, which takes out the courses of the selected
// services; variants 0, 1 and 3 go through the resources routine like the other groups.
void ExtraireCoursDeSelectionClick(TQxMenuItem* element)
{
    const TLieuCommande l = LieuCommande();
    const uint8_t variante = VarianteExtraction(element);
    if (l.EstOnglet("VOK", "MAT"))
        ExtraireCoursDesMatieresSelectionnees(variante);
    else if (variante == 2 && l.NumeroGroupe == GroupeTravail::SERV) {
        EnleverCoursDesServicesSelectionnes();
        cm::ActualiserToutesLesVues();
    } else
        ExtraireCoursDesRessourcesSelectionnees(variante);
}

// The family-name entry: at most 30 characters.
bool SaisirNomFamille(const std::string& titre, const std::string& invite, std::string& nom)
{
    // The dialog is on the stack and owns its layout and widgets as their Qt parent, so nothing is
    // deleted by hand on either return.
    QDialog fenetre;
    fenetre.setWindowTitle(QString::fromStdString(titre));
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->addWidget(new QLabel(QString::fromStdString(invite), &fenetre));
    auto* saisie = new QLineEdit(QString::fromStdString(nom), &fenetre);
    // The limit counts UTF-16 units and also cuts the proposed name if it is longer. The string
    // returned is UTF-8 and can take more bytes: thirty "é" make sixty.
    saisie->setMaxLength(30);
    saisie->selectAll();
    disposition->addWidget(saisie);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &fenetre);
    boutons->button(QDialogButtonBox::Ok)->setText(TexteTraduit("FicMenusSaisieFamilleOK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(TexteTraduit("FicMenusSaisieFamilleAnnuler"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, &fenetre, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &fenetre, &QDialog::reject);
    disposition->addWidget(boutons);
    fenetre.setMinimumWidth(360);
    // On cancel or close, nom keeps the value the caller gave. An empty entry confirmed with OK is
    // returned as it is, with true.
    if (fenetre.exec() != QDialog::Accepted)
        return false;
    nom = saisie->text().toStdString();
    return true;
}

int32_t ConfirmerProblemeSalle(bool& capacite, bool& nombreProfesseurs)
{
    const int32_t reponse = ConfirmerProblemesSalles(TraduireCle("WinExtraConfirmerPBSalleCaption"),
                                                     TraduireCle("WinExtraConfirmerPBSalleChoixEffectif"),
                                                     TraduireCle("WinExtraConfirmerPBSalleChoixNombreProf"), true);
    // The options are read after the window has run, bit 0 for the capacity and bit 1 for the
    // number of teachers: a value of 2 gives false and true, 3 gives true for both. They are
    // written whatever the answer, so the caller has to look at the returned answer too.
    capacite = (OptionsProblemesSalles() & 1) != 0;
    nombreProfesseurs = (OptionsProblemesSalles() & 2) != 0;
    return reponse;
}

void ActualiserListeCoursExtraits()
{
    // While no unit has filled this hook, the refresh does nothing.
    if (const auto& a = CrochetsDuTriListes().ActualiserListe)
        a(GenreAffichage::Cours);
}

// What the extraction module and the periods window ask of the menus.
void RemplirCrochetsExtraction()
{
    CrochetsDeLaFichePeriodes().ExtraireCoursNonAnnuels = ExtraireCoursNonConstantsSurAnnee;

    CrochetsExtraction& x = CrochetsDeLExtraction();
    x.SaisirNomFamille = SaisirNomFamille;
    x.ConfirmerProblemeSalle = ConfirmerProblemeSalle;
    // The list already shown is not built again by being shown: it is refreshed for the new extraction.
    x.AfficherListeCours = [](bool) {
        AfficherChemin("VOK.COURS.LISTE");
        ActualiserListeCoursExtraits();
    };
    x.ActualiserListeCours = ActualiserListeCoursExtraits;
}

} // namespace


CrochetsCommandesExtraction& CrochetsDesCommandesExtraction()
{
    // Built at the first call and the same object afterwards, so a unit may fill its hooks
    // whatever the order in which units are initialised.
    static CrochetsCommandesExtraction crochets;
    return crochets;
}

TAnneeCompletePourExtraction::TAnneeCompletePourExtraction()
{
    const uint32_t annee = IdentPeriodeAnneeComplete();
    // Decided before anything is changed, since the assignments below would make the comparison
    // meaningless. Either difference is enough: with all weeks already shown but another period
    // chosen, the switch still takes place.
    FBascule = !(SemainesCourantes() == TypeDomaineHebdomadaire::Toutes()) || PeriodeChoisie() != annee;
    if (!FBascule)
        return;
    // Filter and period are both set before the three calculations, so that these work on the
    // whole year and not on the weeks shown before.
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
    PeriodeChoisie() = annee;
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
    CalculerCoursDansDomaine();
}

// No earlier filter or period is stored, so nothing is put back here: the destructor completes the
// change the constructor began. When FBascule is false it leaves the displays alone.
TAnneeCompletePourExtraction::~TAnneeCompletePourExtraction()
{
    if (!FBascule)
        return;
    // A destructor is noexcept by default, and this one may run while an extraction's exception is
    // unwinding: a failed refresh that escaped would end the program. It is shown as a warning
    // instead.
    try {
        ChangerDomaineAffichage();
    } catch (const std::exception& e) {
        AfficherMessage(true,
                        TraduireCleFormat("FicMenusAnneeCompleteNonRafraichie_S", {TexteException(e)}), "", true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
    }
}

// Replayed without its item, which it does not read.
void CmdDefinirExtractionClick(TQxMenuItem*)
{
    // A false return means the command has been put off and the lambda will run it later, so this
    // call must stop. Without a menu form the command runs at once.
    if (TFicheMenus* menus = FicheMenus())
        if (!menus->DebutCommandeDifferee(&CodeDefinirExtraction, [] { CmdDefinirExtractionClick(nullptr); }))
            return;
    const TLieuCommande l = LieuCommande();
    // True sends the command on to the genre tests below, false to the resource window. A resource
    // timetable in group RENC gives true; groups ABS and CONS give false even outside a resource
    // timetable.
    const bool horsRessources = (!l.EmploiDuTempsRessource() || l.NumeroGroupe == GroupeTravail::RENC) &&
                                l.NumeroGroupe != GroupeTravail::ABS && l.NumeroGroupe != GroupeTravail::CONS;
    if (!horsRessources) {
        cm::Appeler(KExtraction().Listes.DefinirExtractionRessources);
        return;
    }
    if (l.Genre == 7) {
        cm::Appeler(KExtraction().DefinirExtractionCours);
    } else if (l.Genre == 12) {
        const TCrochetsExtractionRencontres& r = KExtraction().Rencontres;
        // The session test needs its hook filled before it can be called, and the window opens
        // only if a session exists. The views are refreshed once that window has returned.
        if (r.SessionExiste && r.SessionExiste() && r.DefinirExtractionRencontres) {
            r.DefinirExtractionRencontres();
            cm::ActualiserToutesLesVues();
        }
    }
}

void CmdExtraireClick(TQxMenuItem* element)
{
    const uint8_t genre = LieuCommande().Genre;
    const uint8_t variante = VarianteExtraction(element);
    switch (genre) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 17:
        // Genres 6 and 17 pass true as the last argument, genres 1 to 5 pass false.
        ExtraireListe(genre, variante, genre == 6 || genre == 17);
        break;
    case 7:
        ExtraireCoursSelonMode(variante);
        break;
    case 10:
        // A tag above EnleverSelection is ignored for the councils.
        if (variante <= ExtractionConseils::EnleverSelection)
            ModifierExtractionConseils(variante);
        break;
    case 12:
        cm::Appeler(KExtraction().Rencontres.ExtraireRencontres, variante);
        break;
    default:
        break;
    }
}

void CmdExtraireCoursNonPlacablesClick(TQxMenuItem* element)
{
    // The kind comes from the item's object name, not its tag, so renaming an item changes what it
    // extracts. CmdExtraireCoursMalImprimables gives 2; a null item or a name not listed gives 0.
    const std::string nom = element != nullptr ? element->objectName().toStdString() : std::string();
    uint8_t sorte = 0;
    if (nom == "CmdExtraireCoursNonExportables")
        sorte = 1;
    else if (nom == "CmdExtraireCoursNonExportablesProeco")
        sorte = 3;
    else if (nom == "CmdExtraireCoursMalImprimables")
        sorte = 2;
    // It must be a named local: it then lives until the function ends, and its destructor runs
    // after the extraction, even one that throws. A temporary would be destroyed before the
    // extraction started.
    const TAnneeCompletePourExtraction annee;
    ExtraireCoursProblemes(sorte, annee.DomaineConserve());
}

void ExtraireCoursProblemes(uint8_t sorte, bool domaineConserve)
{
    if (const auto& panne = KExtraction().PanneExtractionProblemes) {
        panne(sorte, domaineConserve);
        return;
    }
    // The extraction has its own week filter, apart from the displayed one, and it is widened
    // before the courses are checked.
    EtatExtraction().Semaines = TypeDomaineHebdomadaire::Toutes();
    ExtraireCoursSelonVerification(sorte, domaineConserve);
}

void InscrireCommandesExtraction()
{
    VOK_UNITE_INSCRITE();
    RemplirCrochetsExtraction();
    const CrochetsCommandesExtraction& k = KExtraction();
    const TCrochetsExtractionListes& e = k.Listes;

    cm::Entrer("CmdDefinirExtraction", CmdDefinirExtractionClick, DisponibleSi(e.DefinirExtractionRessources));
    // One handler serves the four names; the item's tag tells it which variant to apply.
    for (const char* nom : {"CmdToutExtraire", "CmdExtraireSelection", "CmdEnleverSelection", "CmdAjouterSelection"})
        cm::Entrer(nom, CmdExtraireClick, DisponibleSi());
    cm::Entrer("CmdExtraireRessourcesDeSelection",
           [](TQxMenuItem*) {
               ExtraireRessourcesDesCoursSelectionnes();
               cm::ActualiserToutesLesVues();
           },
           DisponibleSi());
    cm::Entrer("CmdExtraireEquipePedagogiqueSelection",
           [](TQxMenuItem*) {
               ExtraireEquipePedagogiqueSelection();
               // The result is a list of teachers, perhaps not the one on screen, so the command
               // goes to that display rather than refreshing the current views.
               AfficherChemin("VOK.PROF");
           },
           DisponibleSi());
    cm::Entrer("CmdExtraireProfsPrincipaux",
           [](TQxMenuItem*) {
               ExtraireProfesseursPrincipaux();
               cm::ActualiserToutesLesVues();
           },
           DisponibleSi());
    cm::Entrer("CmdExtraireProfsPrincipauxSelection",
           [](TQxMenuItem*) {
               ExtraireProfesseursPrincipauxSelection();
               AfficherChemin("VOK.PROF");
           },
           DisponibleSi());
    cm::Entrer("CmdExtraireGroupesDeSelection",
           [](TQxMenuItem*) {
               ExtraireGroupesDesClassesSelectionnees();
               AfficherChemin("VOK.GROUPE.LISTE");
           },
           DisponibleSi());
    for (const char* nom : {"CmdExtraireCoursDeSelection", "CmdAjouterCoursDeSelection", "CmdEnleverCoursDeSelection"})
        cm::Entrer(nom, ExtraireCoursDeSelectionClick, DisponibleSi());
    cm::Entrer("CmdExtraireCoursDesServices", [](TQxMenuItem*) { ExtraireCoursServices(); }, DisponibleSi());

    // The families: tags 0 to 6, and 7 for the courses moved by the last unplacing.
    const auto famille = [](void (*routine)(uint8_t)) {
        // The routine's pointer is captured by value because the handler outlives this call. The
        // tag is read at each click.
        return [routine](TQxMenuItem* element) { routine(VarianteExtraction(element)); };
    };
    // The number in the name serves for registration alone; the routine receives the item's tag.
    for (int32_t i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        cm::Entrer(("CmdNommerFamille" + n).c_str(), famille(NommerFamilleCours), DisponibleSi());
        cm::Entrer(("CmdChoisirFamille" + n).c_str(), famille(ChoisirFamilleCours), DisponibleSi());
        cm::Entrer(("CmdAjouterFamille" + n).c_str(), famille(AjouterFamilleCours), DisponibleSi());
        cm::Entrer(("CmdEnleverFamille" + n).c_str(), famille(EnleverFamilleCours), DisponibleSi());
    }
    cm::Entrer("CmdChoisirCrsDepositionner", famille(ChoisirFamilleCours), DisponibleSi());

    // These names must match the ones CmdExtraireCoursNonPlacablesClick compares,
    // CmdExtraireCoursNonPlacables being its default case.
    for (const char* nom : {"CmdExtraireCoursNonPlacables", "CmdExtraireCoursNonExportables",
                            "CmdExtraireCoursNonExportablesProeco", "CmdExtraireCoursMalImprimables"})
        cm::Entrer(nom, CmdExtraireCoursNonPlacablesClick, DisponibleSi());
    const std::pair<const char*, TExtractionCours> speciaux[] = {
        {"CmdExtraireCoursMEFsNonConformes", TExtractionCours::MEFNonConformes},
        {"CmdExtraireCoursNonExportablesVersSTS", TExtractionCours::NonExportablesSTS},
        {"CmdExtraireCoursComplexes", TExtractionCours::Complexes},
        {"CmdExtraireCoursCoEnseignement", TExtractionCours::CoEnseignement},
        {"CmdExtraireCoursAsynchrones", TExtractionCours::Asynchrones},
        {"CmdExtraireCoursNonConstantsSurAnnee", TExtractionCours::NonConstants},
        {"CmdExtraireCoursMauvaisePlace", TExtractionCours::MauvaisePlace},
        {"CmdCrsProblemeSite", TExtractionCours::ProblemeSite},
        {"CmdExtraireCoursAvecProblemeSalle", TExtractionCours::ProblemeSalle},
        {"ExtraireLesCoursSoumisAUneRecreation1", TExtractionCours::Recreation},
    };
    // The kind is copied into each handler, as the table is local to this function. Its
    // enumerator's position is the number sent, from 0 for MEFNonConformes to 9 for Recreation, so
    // reordering TExtractionCours changes what is requested.
    for (const auto& [nom, sorte] : speciaux)
        cm::Entrer(nom, [sorte = sorte](TQxMenuItem*) { ExtraireCoursSpeciaux(static_cast<uint8_t>(sorte)); },
               DisponibleSi());

    cm::Entrer("ExtraireTousLesConseils", [](TQxMenuItem*) { ExtraireTousLesConseilsSession(); }, DisponibleSi());
    cm::Entrer("ExtraireLesConseilsDuProfesseur", [](TQxMenuItem*) { ExtraireConseilsDuProfesseur(); }, DisponibleSi());
    // The three meeting items share one handler: the tag is the variant.
    for (const char* nom : {"CmdExtraireRencontresDeSelection", "CmdAjouterRencontresDeSelection",
                            "CmdEnleverRencontresDeSelection"})
        cm::Entrer(nom,
               [](TQxMenuItem* element) {
                   // The hook is looked up at the click, so one filled or replaced after
                   // registration is the one called.
                   cm::Appeler(KExtraction().Rencontres.ExtraireRencontresSelection, VarianteExtraction(element));
               },
               DisponibleSi(k.Rencontres.ExtraireRencontresSelection));
}
