/*
 * Builds the groups and tabs of the parameters window and keeps the registry that turns a page's
 * class name into a widget. A tab stores only the name, so its page's class may be registered
 * before or after Construire, as long as it is there when CreerPageParametre is called. Free
 * functions set as handlers on the groups and tabs refuse an activation, recompute a tab's
 * visibility or note the family kind. That kind goes through GenreFamilleListes, which the family
 * list's service reads when it is made.
 */
#include "settings/ui/GroupesParametres.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "settings/GenresFamilles.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <map>

// Starts on the subjects because FAMMAT, the first family tab, becomes current in CreerOnglet
// without its activation handler being called.
uint8_t GenreFamilleListes = GenreFamille::Matiere;

namespace {

TGroupesParametres* GroupesDeLApplication = nullptr;

// The map is a local static, made at the first call, so a registration run during static
// initialisation finds it ready whatever the order of the units.
std::map<std::string, TFabriquePageParametre>& FabriquesPages()
{
    static std::map<std::string, TFabriquePageParametre> fabriques;
    return fabriques;
}

// Sets the visible flag and tells whether it changed.
void FixerVisible(TObjetAffichage* objet, bool visible, bool& change)
{
    change = objet->Visible != visible;
    objet->Visible = visible;
}

// Outside consultation the tab shows. In consultation both rights are needed, access to the
// absences and the absence reasons; with no hook set, default-constructed rights decide.
void OngletMotifsAbsenceVisible(void*, TObjetAffichage* objet, bool& change)
{
    bool visible = true;
    if (ModeConsultation()) {
        const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
        const DroitsConsultation d = droits ? droits() : DroitsConsultation{};
        visible = d.AccesAbsences && d.MotifsAbsence;
    }
    FixerVisible(objet, visible, change);
}

// The students' setting is read again at each update, so the tab follows a change made while the
// model lives.
void OngletFamillesElevesVisible(void*, TObjetAffichage* objet, bool& change)
{
    FixerVisible(objet, InfosBase().GestionEleves, change);
}

// The hook that forgets the family's object runs before GenreFamilleListes changes, so it still
// sees the kind being left. A tab whose key is not among the four leaves the kind as it was.
void ActiverOngletFamille(TObjetAffichage* objet, bool, bool)
{
    static const std::map<std::string, uint8_t> genres = {{"FAMMAT", GenreFamille::Matiere},
                                                          {"FAMPROF", GenreFamille::Professeur},
                                                          {"FAMCLASSE", GenreFamille::Classe},
                                                          {"FAMELEVE", GenreFamille::Eleve}};
    if (const auto& oublier = CrochetsDesFenetresParametres().OublierObjetFamille)
        oublier();
    if (const auto it = genres.find(objet->Identifiant()); it != genres.end())
        GenreFamilleListes = it->second;
}

} // namespace

void InscrireClassePageParametre(const std::string& classe, TFabriquePageParametre fabrique)
{
    // Registering a class again replaces its factory, which lets a caller put back one it had read
    // with FabriquePageParametre.
    FabriquesPages()[classe] = std::move(fabrique);
}

void DesinscrireClassePageParametre(const std::string& classe)
{
    FabriquesPages().erase(classe);
}

// Returns a copy, which stays usable after the class is unregistered or given another factory.
TFabriquePageParametre FabriquePageParametre(const std::string& classe)
{
    const auto it = FabriquesPages().find(classe);
    return it != FabriquesPages().end() ? it->second : TFabriquePageParametre();
}

// An empty factory counts as no factory: calling an empty std::function would throw, so the caller
// gets null instead.
QWidget* CreerPageParametre(const std::string& classe, QWidget* proprietaire)
{
    const auto it = FabriquesPages().find(classe);
    return it != FabriquesPages().end() && it->second ? it->second(proprietaire) : nullptr;
}

// Refuses only when three things hold: the user asked, the hook is set and the hook answers true.
// A selection made by the program passes even while the dialog is visible.
void AutoriserActivationParametre(TObjetAffichage*, bool utilisateur, bool& accepte)
{
    const auto& selection = CrochetsDesFenetresParametres().SelectionVisible;
    accepte = !(utilisateur && selection && selection());
}

// The collection's type decides: a tab whose group belongs to another kind of collection, or to
// none, fails the cast and gets no handler here.
TOngletParametre::TOngletParametre(TCollectionAffichage* onglets, std::string cle) : TOnglet(onglets, std::move(cle))
{
    TObjetAffichage* groupe = onglets != nullptr ? onglets->Proprietaire() : nullptr;
    if (groupe != nullptr && dynamic_cast<TGroupesParametres*>(groupe->Collection()) != nullptr)
        OnAvantActivation = AutoriserActivationParametre;
}

TGroupesParametres::TGroupesParametres() : JeuCouleurs(JeuCouleursParDefaut()) {}

// The group takes the colour set in force when it is made; AppliquerJeuCouleurs repaints the
// groups that exist when a set is chosen later.
TGroupeDeTravail* TGroupesParametres::CreerGroupe(const std::string& cle, const char* cleLibelle)
{
    auto* groupe = new TGroupeDeTravail(this, cle);
    groupe->Libelle = TraduireCle(cleLibelle);
    groupe->FixerJeuxCouleurs(JeuCouleurs);
    groupe->OnAvantActivation = AutoriserActivationParametre;
    return groupe;
}

// Returns the tab so that the caller can add the handlers that only some tabs need.
TOngletParametre* TGroupesParametres::CreerOnglet(TGroupeDeTravail* groupe, const std::string& cle,
                                                  const char* cleLibelle, const char* classe, int32_t genreListe)
{
    auto* onglet = new TOngletParametre(groupe->Onglets(), cle);
    onglet->Libelle = TraduireCle(cleLibelle);
    onglet->ClassePage = classe;
    onglet->GenreListe = genreListe;
    // The first tab of a group is its current one, without asking or notifying.
    if (groupe->Onglets()->Courant() == nullptr)
        groupe->Onglets()->FixerCourant(onglet);
    return onglet;
}

void TGroupesParametres::CreerGroupeEtablissement()
{
    TGroupeDeTravail* g = CreerGroupe("ETAB", "WinEtatPageEtablissement");
    // ETAB becomes current before it has any tab; the first CreerOnglet below then makes IDENT the
    // current tab of the group.
    FixerCourant(g);
    CreerOnglet(g, "IDENT", "WinEtatIdentite", "TFrameParametreContainerEtablissementIdentite", -1);
    CreerOnglet(g, "ENTETE", "WinEtatEntete", "TFrameEtablissementLogo", -1);
    CreerOnglet(g, "HORAIRES", "WinEtatPageHoraires", "TFicheParametreEtablissementHoraires", -1);
    CreerOnglet(g, "MIJOURNEE", "WinEtatMiJournee", "TFicheParametreEtablissementMiJournee", -1);
    CreerOnglet(g, "ANNEESCO", "WinEtatAnneeScolaire", "TFicheAnneeScolaire", -1);
    CreerOnglet(g, "PERIODES", "WinEtatPeriodes", "TFichePeriodes", -1);
    CreerOnglet(g, "DEMIPENSION", "WinEtatPageDemiPension", "TFicheParametreEtablissementDemiPension", -1);
    CreerOnglet(g, "RECRE", "WinEtatInterclasses", "TFicheParametreEtablissementRecreations", -1);
    // The one tab of this group with a list kind: 8 is the sites' case in
    // CreerServiceListeParametres.
    CreerOnglet(g, "SITE", "WinEtatSites", "TFicheParametreEtablissementSites", 8);
}

// The seven tabs name the same page class and differ by their list kind, which must match the
// cases of CreerServiceListeParametres. Kind 6 is absent here because it belongs to the families'
// group.
void TGroupesParametres::CreerGroupeGeneraux()
{
    TGroupeDeTravail* g = CreerGroupe("GEN", "WinEtatPageGeneraux");
    constexpr const char* liste = "TFicheSaisieParametresEnListe";
    CreerOnglet(g, "ALT", "WinEtatAlternances", liste, 0);
    CreerOnglet(g, "POND", "WinEtatPagePonderation", liste, 1);
    CreerOnglet(g, "DISC", "WinEtatPageDiscipline", liste, 2);
    CreerOnglet(g, "NIV", "WinEtatPageNiveau", liste, 3);
    CreerOnglet(g, "MODALITE", "WinEtatPageModalite", liste, 4);
    CreerOnglet(g, "MOTABS", "WinEtatPageAbsence", liste, 5)->OnMiseAJour = OngletMotifsAbsenceVisible;
    CreerOnglet(g, "LIBCOURS", "WinEtatLibelleCours", liste, 7);
}

void TGroupesParametres::CreerGroupePreferences()
{
    TGroupeDeTravail* g = CreerGroupe("PREF", "WinEtatTitrePreferences");
    CreerOnglet(g, "PAGEGEN", "FicEtatPageGenerale", "TFicheParamPrefGenerales", -1);
    CreerOnglet(g, "SAUVARCH", "FicParametrePreferencesSauvegardeEtArchivage", "TFicheParametreSauvegarde", -1);
    CreerOnglet(g, "HTML", "FicParametrePreferencesOptionsHTML", "TFrameParametrePreferencesHTML", -1);
    CreerOnglet(g, "PAGERESS", "FicEtatPageRessources", "TFicheParametrePreferencesRessources", -1);
    CreerOnglet(g, "COULEURS", "FicParametrePreferencesCouleurs", "TFrameParametrePreferencesCouleurs", -1);
}

// The two course placement tabs name the same class and have no list kind, so only their keys tell
// them apart.
void TGroupesParametres::CreerGroupePlacement()
{
    TGroupeDeTravail* g = CreerGroupe("PLAC", "FicParametrePlacement");
    CreerOnglet(g, "PLACCOURSMAN", "FicParametrePlacementCoursManuel", "TFicheParametrePreferencesPlacement", -1);
    CreerOnglet(g, "PLACCOURSAUTO", "FicParametrePlacementCoursAuto", "TFicheParametrePreferencesPlacement", -1);
    CreerOnglet(g, "PLACRENC", "FicEtatPagePlacementRencontre", "TFicheParametreRencontre", -1);
}

// The four tabs share page class and list kind 6. What separates them is GenreFamilleListes, set
// by ActiverOngletFamille from the tab's key, so a key changed here must change in that handler's
// table too.
void TGroupesParametres::CreerGroupeFamilles()
{
    TGroupeDeTravail* g = CreerGroupe("FAM", "FicParametrePageFamille");
    constexpr const char* liste = "TFicheSaisieParametresEnListe";
    for (const auto& [cle, libelle] : {std::pair{"FAMMAT", "FicParametreFamillesMatieres"},
                                       std::pair{"FAMPROF", "FicParametreFamillesProfesseurs"},
                                       std::pair{"FAMCLASSE", "WinConstClasses"},
                                       std::pair{"FAMELEVE", "FicParametreFamillesEleves"}}) {
        TOngletParametre* onglet = CreerOnglet(g, cle, libelle, liste, 6);
        onglet->OnActivation = ActiverOngletFamille;
        if (onglet->Identifiant() == "FAMELEVE")
            onglet->OnMiseAJour = OngletFamillesElevesVisible;
    }
}

// Meant for an empty model, since nothing checks for groups already made. ETAB comes first and
// makes itself the current group.
void TGroupesParametres::Construire()
{
    CreerGroupeEtablissement();
    CreerGroupeGeneraux();
    CreerGroupePreferences();
    CreerGroupePlacement();
    CreerGroupeFamilles();
}

// The set is kept before the loop so that a group made afterwards starts with it in CreerGroupe.
void TGroupesParametres::AppliquerJeuCouleurs(const TJeuxCouleurs& jeu)
{
    JeuCouleurs = jeu;
    for (int32_t i = 0; i < Nombre(); ++i)
        Groupe(i)->FixerJeuxCouleurs(jeu);
}

// Null also when the tab exists but is not a TOngletParametre.
TOngletParametre* TGroupesParametres::OngletParametre(const std::string& groupe, const std::string& onglet) const
{
    TGroupeDeTravail* g = GroupeParNom(groupe);
    return g != nullptr ? dynamic_cast<TOngletParametre*>(g->Onglets()->OngletParNom(onglet)) : nullptr;
}

TOngletParametre* TGroupesParametres::OngletCourant() const
{
    TGroupeDeTravail* g = GroupeCourant();
    return g != nullptr ? dynamic_cast<TOngletParametre*>(g->Onglets()->OngletCourant()) : nullptr;
}

// With a known group and an unknown tab nothing is activated, not even the group. Going without
// the user flag matters: AutoriserActivationParametre then accepts, whatever the selection
// dialog's state.
void TGroupesParametres::Selectionner(const std::string& groupe, const std::string& onglet)
{
    TGroupeDeTravail* g = GroupeParNom(groupe);
    if (g == nullptr)
        return;
    if (onglet.empty()) {
        g->Activer(false, false);
        return;
    }
    if (TOnglet* o = g->Onglets()->OngletParNom(onglet))
        o->Activer(true, false);
}

std::string NomGroupeDeLOnglet(const TOnglet* onglet)
{
    const TGroupeDeTravail* groupe = onglet != nullptr ? onglet->GroupeDeTravail() : nullptr;
    return groupe != nullptr ? groupe->Identifiant() : std::string();
}

TGroupesParametres* GroupesParametres()
{
    return GroupesDeLApplication;
}

// Only the pointer is kept: the former model is not deleted, and whoever destroys the model must
// set null here first.
void FixerGroupesParametres(TGroupesParametres* groupes)
{
    GroupesDeLApplication = groupes;
}
