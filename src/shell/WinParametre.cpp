#include "shell/WinParametre.h"
#include "coherence/ui/FenetresCoherence.h"
#include "controls/FrameChoixDateDebutFin.h"
#include "controls/QxCadreTraductionEditeur.h"
#include "controls/QxFormArrondie.h"
#include "controls/QxMessagesNCheckBox.h"
#include "controls/QxPanelTitre.h"
#include "controls/QxReouvertureBases.h"
#include "controls/QxSelecStd.h"
#include "controls/QxSkinCadreEditeur.h"
#include "controls/Patienc3.h"
#include "controls/QxPatience.h"
#include "controls/SaisieDuree.h"
#include "controls/SaisiesVOK.h"
#include "controls/Saisies.h"
#include "controls/VokMessage.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "grid/Blocs.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FicheAffPlanning.h"
#include "grid/FicheChoixAffichagePlanning.h"
#include "grid/FicheConfigurerPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomComplexe.h"
#include "grid/WinPermutationCours.h"
#include "placement/ui/FenetresPlacement.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicSolut.h"
#include "placement/ui/FicMinimiseurPermanence.h"
#include "controls/ApplicationTarvesk.h"
#include "controls/ImagesApplication.h"
#include "controls/QxControleCollectionAffichage.h"
#include "controls/WinAffichage.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "shell/EcranPrincipal.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "shell/workgroups/MenusFamilles.h"
#include "shell/ApplicationVok.h"
#include "shell/Apropos.h"
#include "shell/Consultation.h"
#include "shell/BlocPrincipal.h"
#include "shell/ChoixPeriodes.h"
#include "shell/CommandesEchanges.h"
#include "shell/CommandesFichier.h"
#include "shell/CommandesEdition.h"
#include "shell/CommandesPlacement.h"
#include "shell/EtatMenus.h"
#include "shell/ExportationAutomatique.h"
#include "shell/FicRech.h"
#include "shell/FicTestsAffichage.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "shell/FicheLogo.h"
#include "shell/Preferences.h"
#include "shell/WinMajFtp.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "framework/base/Crochets.h"

#include "datafile/OuvertureBase.h"
#include "framework/translation/Dictionnaire.h"
#include "settings/DefautsParametres.h"

std::array<std::string, 7> NomsLongsJours;
std::array<std::string, 7> NomsCourtsJours;
std::array<std::string, 12> NomsCourtsMois;
std::array<std::string, 12> NomsLongsMois;
bool DrapeauCourrier = false;

namespace {

constexpr const char* Jours[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
constexpr const char* Mois[12] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                                  "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};

} // namespace

DroitsConsultation& DroitsConsultationCourants()
{
    static DroitsConsultation droits = DroitsConsultationDeDepart();
    return droits;
}

DroitsConsultation DroitsConsultationDeDepart()
{
    DroitsConsultation d;
    d.AccesStructuresTRMD = d.AccesConseils = d.ModifImpression = d.AccesServices = true;
    d.AccesVSProfesseurs = d.AccesAbsences = d.MotifsAbsence = d.AbsencesParProfesseur = true;
    d.AccesRencontres = d.AutoriserImpression = d.DonneesPersoProfesseurs = d.DonneesPersoEleves = true;
    d.AccesCourrierSMS = false;
    d.SemainesAvant = 0;
    d.SemainesApres = 1;
    return d;
}

void LireNomsJoursEtMois()
{
    for (size_t i = 0; i < 7; ++i) {
        NomsLongsJours[i] = TraduireCle(std::string("WinParamLong") + Jours[i]);
        NomsCourtsJours[i] = TraduireCle(std::string("WinParamShort") + Jours[i]);
    }
    for (size_t i = 0; i < 12; ++i) {
        NomsCourtsMois[i] = TraduireCle(std::string("WinParamShort") + Mois[i]);
        NomsLongsMois[i] = TraduireCle(std::string("WinParamLong") + Mois[i]);
    }
}

void InitialiserWinParametre()
{
    QuitterModeConsultation();
    DroitsConsultationCourants() = DroitsConsultationDeDepart();
    LireNomsJoursEtMois();
    InitialiserParametresParDefaut();
}

std::string NomModalite(uint32_t modalite, bool court)
{
    static constexpr const char* Courts[6] = {"", "S", "O", "F", "N", "X"};
    static constexpr const char* Longs[6] = {"SansModalite", "Sans", "Obligatoire", "Facultative", "Normale", "Extra"};
    modalite &= 0x7Fu;
    if (modalite > 5)
        return court ? "?" : "??";
    return court ? Courts[modalite] : Longs[modalite];
}

void NomTypeClasse(int32_t genre, std::string& texte)
{
    switch (genre) {
    case 0: texte = "Classe"; break;
    case 1: texte = "Dedoublee"; break;
    case 2: texte = "Reduite"; break;
    default: break;
    }
}

std::string NomTypeCours(uint32_t genre)
{
    static constexpr const char* Cles[5] = {"WinCoursEnseignementNormal", "WinCoursConseilDeClasse",
                                            "WinCoursEnseignementRemplacement", "WinCoursEnseignementAnnule",
                                            "WinCoursEnseignementPermanence"};
    genre &= 0x7Fu;
    return genre < 5 ? TraduireCle(Cles[genre]) : std::string("??");
}

void AucuneAction()
{
}

void InscrireWinParametre()
{
    VOK_UNITE_INSCRITE();
    InscrireDefautParametres(EtapeDefautsParametres::Courrier, [] { DrapeauCourrier = false; });
}

// What the parameter windows ask of the shell, and the shell's ways to them.
void InscrireLiensFenetresParametres()
{
    VOK_UNITE_INSCRITE();
    CrochetsFenetresParametres& p = CrochetsDesFenetresParametres();
    p.SkinFiches = []() -> TQxbsSkinData* {
        return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().SkinData(1) : nullptr;
    };
    p.DroitsConsultationEnVigueur = [] { return DroitsConsultationCourants(); };
    p.RafraichirAffichagesALaFermeture = [] {
        const uint8_t genre = GenreCourant();
        const bool liste = genre > 0 && genre < NombreGenresAffichage;
        // A page may have changed what the columns of a teacher or student list show.
        if (liste && NumeroGroupeDeTravailCourant != 5 && (genre == 2 || genre == 7))
            InfosGenre(genre).Affichage->AppliquerColonnes();
        if (liste && InfosGenre(genre).Affichage->Liste() != nullptr)
            InfosGenre(genre).Affichage->Actualiser(true);
        else
            ActualiserAffichages(false, false, false, 1);
    };
    p.RafraichirTousAffichages = [] { ActualiserAffichages(true, true, true, 1); };
    p.AppliquerJeuCouleursGroupes = [](const TJeuxCouleurs& jeu) {
        if (TInstanceApplicationTarvesk::Existe())
            if (TGroupesDeTravailVOK* groupes = ApplicationVok().GroupesDeTravail())
                groupes->FixerJeuxCouleursFenetre(jeu);
    };
    p.ReconstruireBandeauGroupes = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleGroupesDeTravail != nullptr)
            ecran->QxControleGroupesDeTravail->Actualiser(false);
    };
    p.ReinitialiserNouvelleBase = [] {
        InitialiserParametresParDefaut();
        TypeInfosBase& infos = InfosBase();
        FixerValeursNouvelleBase(infos);
        infos.TotalDGH = 0;
        infos.TotalHSA = 0;
    };

    CrochetsCommandesEchanges& echanges = CrochetsDesCommandesEchanges();
    echanges.GroupeParametresExiste = GroupeParametresExiste;
    echanges.FixerHorairesPourImpression = [](bool impression) { HorairesPourImpression = impression; };
    echanges.OuvrirParametres = [](const std::string& groupe, const std::string& onglet) {
        OuvrirParametres(false, groupe, onglet);
    };
    CrochetsEtatDesMenus& menus = CrochetsDeLEtatDesMenus();
    menus.MettreAJourGroupesParametres = MettreAJourGroupesParametres;
    const auto page = [](const std::string& element, bool (*test)(const std::string&, const std::string&)) {
        const std::optional<TParametreOptions> p = ParametreDeLElement(element);
        return p.has_value() && test(p->Groupe, p->Onglet);
    };
    menus.ParametreCourant = [page](const std::string& element) { return page(element, ParametreEstCourant); };
    menus.ParametreVisible = [page](const std::string& element) { return page(element, ParametreEstVisible); };
    menus.HorairesPourImpression = [] { return HorairesPourImpression; };
    CrochetsDesMenusFamilles().OuvrirParametres = [](const std::string& groupe, const std::string& onglet) {
        OuvrirParametres(false, groupe, onglet);
    };
}
