/*
 * Fills tables of callbacks through which the parameter windows reach the shell, and through which
 * the exchange commands and the family menus open the parameter windows. The callbacks capture
 * nothing: they look up the application object, the main screen or the workgroups at the moment
 * they are called, so registering them touches none of these objects. Where such an object can be
 * absent the callback tests for it and then does nothing or returns a neutral value. Colour
 * changes and display refreshes asked for by a parameter page thus go through here to the shell's
 * own functions.
 */
#include "shell/LiensParametres.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/forms/QxSkinForm.h"
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/WinAffichage.h"
#include "lists/RemplissageGroupes.h"
#include "framework/base/Crochets.h"
#include "settings/DefautsParametres.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "model/calendar/HorairesCreneaux.h"
#include "model/records/JoursOuvres.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "settings/ui/FenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "shell/ApplicationVok.h"
#include "shell/CommandesEchanges.h"
#include "shell/EcranPrincipal.h"
#include "shell/WinParametre.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "shell/workgroups/MenusFamilles.h"

#include <string>

// What the parameter windows ask of the shell, and the shell's ways to them.
void InscrireLiensFenetresParametres()
{
    VOK_UNITE_INSCRITE();
    CrochetsFenetresParametres& p = CrochetsDesFenetresParametres();
    p.TexteHoraireAvecSeparateur = [](std::string_view texte) { return TexteAvecSeparateur(texte); };
    p.ModifierHeureCreneau = [](int32_t place, int32_t genre, bool decaler, double heure, bool explicite) {
        ModifierHeureCreneau(place, genre, decaler, heure, explicite);
    };
    p.NomJourOuvreDeRang = [](int32_t rang) { return NomJourOuvreDeRang(rang); };
    // Without an application object the answer is a null pointer, so whoever takes the skin must
    // accept null.
    p.SkinFiches = []() -> TQxbsSkinData* {
        return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().SkinData(1) : nullptr;
    };
    p.DroitsConsultationEnVigueur = [] { return DroitsConsultationCourants(); };
    // The timetable mail reads the rights from the same function as the parameter windows, at each
    // call, so both follow the rights in force at that moment.
    CrochetsDeCourrierEmplois().DroitsEnVigueur = [] { return DroitsConsultationCourants(); };
    p.RafraichirAffichagesALaFermeture = [] {
        // Genre 0 and numbers from NombreGenresAffichage on have no list, and the test must come
        // before InfosGenre is asked. When there is no list to refresh, the general refresh in the
        // else branch takes over. The columns are applied before the list is refreshed, so that
        // the refresh already shows them.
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
    // The families the workgroups' lists show.
    p.ChoisirFamilleDuGroupeCourant = [](uint8_t genreFamille, uint32_t famille) {
        // Only the current workgroup's choice changes. The page speaks in family genres while the
        // choice is kept by display genre, hence the conversion.
        ChoisirFamille(NumeroGroupeDeTravailCourant, GenreAffichageDuGenreFamille(genreFamille), famille);
    };
    p.RemplacerFamilleChoisie = RemplacerFamilleChoisie;
    p.AppliquerJeuCouleursGroupes = [](const TJeuxCouleurs& jeu) {
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            groupes->FixerJeuxCouleursFenetre(jeu);
    };
    p.ReconstruireBandeauGroupes = [] {
        // The main screen and its workgroup banner are tested separately, since the screen can be
        // there while its banner pointer is still null.
        if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleGroupesDeTravail != nullptr)
            ecran->QxControleGroupesDeTravail->Actualiser(false);
    };
    // The workgroups' colours of the colours page.
    p.GroupesCouleurs = [] {
        // The page receives copies of each workgroup's values in the workgroups' own order;
        // changing them alters nothing until FixerJeuCouleursGroupe is called. Elements of another
        // type fail the cast and are left out, and without workgroups the list is empty.
        std::vector<TGroupeCouleurs> liste;
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            for (int32_t i = 0; i < groupes->Nombre(); ++i)
                if (const auto* g = dynamic_cast<const TGroupeDeTravailVOK*>(groupes->Element(i)))
                    liste.push_back({g->Identifiant(), g->Libelle, g->Visible, g->EstCourant(), g->JeuxCouleursPropres()});
        return liste;
    };
    p.FixerJeuCouleursGroupe = [](const std::string& groupe, const TJeuxCouleurs& jeu) {
        // An identifier that matches no workgroup is ignored silently.
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            if (TGroupeDeTravailVOK* g = groupes->GroupeVOK(groupe))
                g->FixerJeuxCouleurs(jeu);
    };
    p.RetablirJeuCouleursGroupe = [](const std::string& groupe) {
        TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        TGroupeDeTravailVOK* g = groupes != nullptr ? groupes->GroupeVOK(groupe) : nullptr;
        if (g == nullptr)
            return TJeuxCouleurs{};
        // The defaults are put in place first and the colours then read back from the workgroup,
        // so the page shows what the workgroup really holds. An unknown workgroup gives a
        // default-built colour set instead.
        g->FixerJeuxCouleurs(g->JeuxCouleursParDefaut);
        return g->JeuxCouleursPropres();
    };
    p.AffichageEnGris = [] {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr && groupes->AffichageEnGris;
    };
    p.FixerAffichageEnGris = [](bool enGris) {
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK()) {
            // The flag is what AffichageEnGris above reads back, and the free function passes the
            // new state on to the display. The two go together: setting only one would let the
            // page and the screen disagree.
            groupes->AffichageEnGris = enGris;
            FixerAffichageEnGris(enGris);
        }
    };
    p.FichierSkin = [](std::string& chemin) { return TApplicationVok::FichierSkin(chemin); };
    p.ReinitialiserNouvelleBase = [] {
        // The order matters: general defaults first, then the values of a new base, and last the
        // two totals, which end at zero whatever the earlier steps put in them.
        InitialiserParametresParDefaut();
        TypeInfosBase& infos = InfosBase();
        FixerValeursNouvelleBase(infos);
        infos.TotalDGH = 0;
        infos.TotalHSA = 0;
    };
    // The students of the groups just filled.
    CrochetsDuRemplissageGroupes().AfficherElevesDesGroupes = [] {
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AfficherAffichage("VOK", "GROUPE", false, "ELEVE");
    };
    p.AfficherAffichage = [](const std::string& groupe, const std::string& onglet) {
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AfficherAffichage(groupe, onglet, false, "");
    };
    // The preference pages.
    p.AdaptationCouleur = [] { return TInstanceApplicationTarvesk::Existe() && ApplicationVok().AccessibiliteCouleur; };
    p.FixerAdaptationCouleur = [](bool adapter) {
        if (!TInstanceApplicationTarvesk::Existe())
            return;
        // The flag is stored before it is applied, because the applying call takes no argument and
        // is told nothing else of the change.
        ApplicationVok().AccessibiliteCouleur = adapter;
        ApplicationVok().AppliquerAccessibiliteCouleur();
    };
    p.RafraichirApresGestionEleves = [] { ActualiserAffichages(true, true, true, 1); };

    // From here on the direction turns round: these hooks let the shell's commands and menus open
    // the parameter windows.
    CrochetsCommandesEchanges& echanges = CrochetsDesCommandesEchanges();
    echanges.GroupeParametresExiste = GroupeParametresExiste;
    // The wrapper fixes the first argument of OuvrirParametres, so the caller gives only the group
    // and the page.
    echanges.OuvrirParametres = [](const std::string& groupe, const std::string& onglet) {
        OuvrirParametres(false, groupe, onglet);
    };
    CrochetsDesMenusFamilles().OuvrirParametres = [](const std::string& groupe, const std::string& onglet) {
        OuvrirParametres(false, groupe, onglet);
    };
}
