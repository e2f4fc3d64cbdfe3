#include "shell/CommandesExtraction.h"
#include "framework/base/Crochets.h"

#include "controls/menus/QxPopupMenu.h"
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


constexpr char CodeDefinirExtraction = 0;

CrochetsCommandesExtraction& KExtraction() { return CrochetsDesCommandesExtraction(); }

uint8_t VarianteExtraction(const TQxMenuItem* element)
{
    return element != nullptr ? static_cast<uint8_t>(element->Tag) : 0;
}

void AfficherChemin(const char* chemin)
{
    faits_fenetres::AfficherAffichageParChemin(chemin);
}

void ExtraireCoursDeSelectionClick(TQxMenuItem* element)
{
    const TLieuCommande l = LieuCommande();
    const TCrochetsExtractionListes& e = KExtraction().Listes;
    const uint8_t variante = VarianteExtraction(element);
    if (l.EstOnglet("VOK", "MAT"))
        cm::Appeler(e.ExtraireCoursMatieresSelection, variante);
    else if (variante == 2 && l.NumeroGroupe == GroupeTravail::SERV)
        cm::Appeler(e.EnleverCoursServices);
    else
        cm::Appeler(e.ExtraireCoursRessourcesSelection, variante);
}

// The family-name entry: at most 30 characters.
bool SaisirNomFamille(const std::string& titre, const std::string& invite, std::string& nom)
{
    QDialog fenetre;
    fenetre.setWindowTitle(QString::fromStdString(titre));
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->addWidget(new QLabel(QString::fromStdString(invite), &fenetre));
    auto* saisie = new QLineEdit(QString::fromStdString(nom), &fenetre);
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
    capacite = (OptionsProblemesSalles() & 1) != 0;
    nombreProfesseurs = (OptionsProblemesSalles() & 2) != 0;
    return reponse;
}

void ActualiserListeCoursExtraits()
{
    if (const auto& a = CrochetsDuTriListes().ActualiserListe)
        a(GenreAffichage::Cours);
}

// The extraction module's commands behind the menu's hooks.
void RemplirCrochetsExtraction(TCrochetsExtractionListes& e)
{
    e.ExtraireListe = ExtraireListe;
    e.ExtraireCours = ExtraireCoursSelonMode;
    e.ExtraireRessourcesSelection = [] {
        ExtraireRessourcesDesCoursSelectionnes();
        cm::ActualiserToutesLesVues();
    };
    e.ExtraireEquipePedagogiqueSelection = ExtraireEquipePedagogiqueSelection;
    e.ExtraireProfsPrincipaux = ExtraireProfesseursPrincipaux;
    e.ExtraireProfsPrincipauxSelection = ExtraireProfesseursPrincipauxSelection;
    e.ExtraireGroupesSelection = ExtraireGroupesDesClassesSelectionnees;
    e.ExtraireCoursMatieresSelection = ExtraireCoursDesMatieresSelectionnees;
    e.ExtraireCoursRessourcesSelection = ExtraireCoursDesRessourcesSelectionnees;
    e.NommerFamille = NommerFamilleCours;
    e.ChoisirFamille = ChoisirFamilleCours;
    e.AjouterFamille = AjouterFamilleCours;
    e.EnleverFamille = EnleverFamilleCours;
    e.ExtraireCoursProblemes = [](uint8_t sorte, bool domaineConserve) {
        EtatExtraction().Semaines = TypeDomaineHebdomadaire::Toutes();
        ExtraireCoursSelonVerification(sorte, domaineConserve);
    };
    e.ExtraireCoursSpeciaux = [](TExtractionCours sorte) { ExtraireCoursSpeciaux(static_cast<uint8_t>(sorte)); };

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
    static CrochetsCommandesExtraction crochets;
    return crochets;
}

TAnneeCompletePourExtraction::TAnneeCompletePourExtraction()
{
    const uint32_t annee = IdentPeriodeAnneeComplete();
    FBascule = !(SemainesCourantes() == TypeDomaineHebdomadaire::Toutes()) || PeriodeChoisie() != annee;
    if (!FBascule)
        return;
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
    PeriodeChoisie() = annee;
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
    CalculerCoursDansDomaine();
}

TAnneeCompletePourExtraction::~TAnneeCompletePourExtraction()
{
    if (!FBascule)
        return;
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
    if (TFicheMenus* menus = FicheMenus())
        if (!menus->DebutCommandeDifferee(&CodeDefinirExtraction, [] { CmdDefinirExtractionClick(nullptr); }))
            return;
    const TLieuCommande l = LieuCommande();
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
        cm::Appeler(KExtraction().Listes.ExtraireListe, genre, variante, genre == 6 || genre == 17);
        break;
    case 7:
        cm::Appeler(KExtraction().Listes.ExtraireCours, variante);
        break;
    case 10:
        cm::Appeler(KExtraction().Conseils.ExtraireConseils, variante);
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
    const std::string nom = element != nullptr ? element->objectName().toStdString() : std::string();
    uint8_t sorte = 0;
    if (nom == "CmdExtraireCoursNonExportables")
        sorte = 1;
    else if (nom == "CmdExtraireCoursNonExportablesProeco")
        sorte = 3;
    else if (nom == "CmdExtraireCoursMalImprimables")
        sorte = 2;
    const auto& extraire = KExtraction().Listes.ExtraireCoursProblemes;
    if (!extraire)
        return;
    const TAnneeCompletePourExtraction annee;
    extraire(sorte, annee.DomaineConserve());
}

void InscrireCommandesExtraction()
{
    VOK_UNITE_INSCRITE();
    RemplirCrochetsExtraction(KExtraction().Listes);
    CrochetsDesCommandesEdition().Ressources.RetablirGroupe = RetablirGroupesDeSalles;
    const CrochetsCommandesExtraction& k = KExtraction();
    const TCrochetsExtractionListes& e = k.Listes;

    cm::Entrer("CmdDefinirExtraction", CmdDefinirExtractionClick, DisponibleSi(e.DefinirExtractionRessources));
    for (const char* nom : {"CmdToutExtraire", "CmdExtraireSelection", "CmdEnleverSelection", "CmdAjouterSelection"})
        cm::Entrer(nom, CmdExtraireClick, DisponibleSi(e.ExtraireListe));
    cm::Relayer("CmdExtraireRessourcesDeSelection", e.ExtraireRessourcesSelection);
    cm::Entrer("CmdExtraireEquipePedagogiqueSelection",
           [](TQxMenuItem*) {
               cm::Appeler(KExtraction().Listes.ExtraireEquipePedagogiqueSelection);
               AfficherChemin("VOK.PROF");
           },
           DisponibleSi(e.ExtraireEquipePedagogiqueSelection));
    cm::Entrer("CmdExtraireProfsPrincipaux",
           [](TQxMenuItem*) {
               cm::Appeler(KExtraction().Listes.ExtraireProfsPrincipaux);
               cm::ActualiserToutesLesVues();
           },
           DisponibleSi(e.ExtraireProfsPrincipaux));
    cm::Entrer("CmdExtraireProfsPrincipauxSelection",
           [](TQxMenuItem*) {
               cm::Appeler(KExtraction().Listes.ExtraireProfsPrincipauxSelection);
               AfficherChemin("VOK.PROF");
           },
           DisponibleSi(e.ExtraireProfsPrincipauxSelection));
    cm::Entrer("CmdExtraireGroupesDeSelection",
           [](TQxMenuItem*) {
               cm::Appeler(KExtraction().Listes.ExtraireGroupesSelection);
               AfficherChemin("VOK.GROUPE.LISTE");
           },
           DisponibleSi(e.ExtraireGroupesSelection));
    for (const char* nom : {"CmdExtraireCoursDeSelection", "CmdAjouterCoursDeSelection", "CmdEnleverCoursDeSelection"})
        cm::Entrer(nom, ExtraireCoursDeSelectionClick, DisponibleSi(e.ExtraireCoursRessourcesSelection));
    cm::Relayer("CmdExtraireCoursDesServices", e.ExtraireCoursServices);

    // The families: tags 0 to 6, and 7 for the courses moved by the last unplacing.
    const auto famille = [](auto membre) {
        return [membre](TQxMenuItem* element) {
            cm::Appeler(KExtraction().Listes.*membre, VarianteExtraction(element));
        };
    };
    for (int32_t i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        cm::Entrer(("CmdNommerFamille" + n).c_str(), famille(&TCrochetsExtractionListes::NommerFamille),
               DisponibleSi(e.NommerFamille));
        cm::Entrer(("CmdChoisirFamille" + n).c_str(), famille(&TCrochetsExtractionListes::ChoisirFamille),
               DisponibleSi(e.ChoisirFamille));
        cm::Entrer(("CmdAjouterFamille" + n).c_str(), famille(&TCrochetsExtractionListes::AjouterFamille),
               DisponibleSi(e.AjouterFamille));
        cm::Entrer(("CmdEnleverFamille" + n).c_str(), famille(&TCrochetsExtractionListes::EnleverFamille),
               DisponibleSi(e.EnleverFamille));
    }
    cm::Entrer("CmdChoisirCrsDepositionner", famille(&TCrochetsExtractionListes::ChoisirFamille),
           DisponibleSi(e.ChoisirFamille));

    for (const char* nom : {"CmdExtraireCoursNonPlacables", "CmdExtraireCoursNonExportables",
                            "CmdExtraireCoursNonExportablesProeco", "CmdExtraireCoursMalImprimables"})
        cm::Entrer(nom, CmdExtraireCoursNonPlacablesClick, DisponibleSi(e.ExtraireCoursProblemes));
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
    for (const auto& [nom, sorte] : speciaux)
        cm::Entrer(nom, [sorte = sorte](TQxMenuItem*) { cm::Appeler(KExtraction().Listes.ExtraireCoursSpeciaux, sorte); },
               DisponibleSi(e.ExtraireCoursSpeciaux));

    cm::Relayer("ExtraireTousLesConseils", k.Conseils.ExtraireTousLesConseils);
    cm::Relayer("ExtraireLesConseilsDuProfesseur", k.Conseils.ExtraireConseilsProfesseur);
    // The three meeting items share one handler: the tag is the variant.
    for (const char* nom : {"CmdExtraireRencontresDeSelection", "CmdAjouterRencontresDeSelection",
                            "CmdEnleverRencontresDeSelection"})
        cm::Entrer(nom,
               [](TQxMenuItem* element) {
                   cm::Appeler(KExtraction().Rencontres.ExtraireRencontresSelection, VarianteExtraction(element));
               },
               DisponibleSi(k.Rencontres.ExtraireRencontresSelection));
}
