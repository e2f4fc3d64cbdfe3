#include "exchange/colonnes/ImportsCours.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "courses/GroupesDeCours.h"
#include "courses/PeriodesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/ChampsImport.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/translation/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/courses/RemplacementRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

namespace creation_cours_importes {

using S = TypeDomaineHebdomadaire;

bool CreerCoursImporte(uint32_t matiere, uint32_t ponderation, uint32_t duree, uint8_t periode, const S& semaines)
{
    if (!CreerCours(StatutCours::Enseignement, matiere, ponderation))
        return false;
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    h->EstExtrait = 1;
    h->DansDomaine = 1;
    h->Etat = EtatCours::NonPlace;
    h->Parente = ParenteCours::Simple;
    h->Periode = periode;
    h->ChoixSemaine = 3; // "H"
    h->Place = NONPLACE();
    h->DomaineCours = S{};
    h->DomainePotentiel = semaines;
    h->Calendrier = CalendrierDuRang(1);
    h->Duree = duree;
    h->CoursPere = cours;
    XiModifier(h);
    NouvelIdentifiantCoursCourant();
    ChercherCours(cours);
    h->Alternance = AlternanceEffectiveCoursCourant();
    XiModifier(h);
    ExtraireCoursCourant(true);
    ChercherCours(cours);
    return true;
}

void PlacerOuDeplacer(uint32_t cours, uint32_t place, const S& semaines)
{
    ChercherCours(cours);
    TCours* h = TableCoursCourante();
    const uint8_t periode = h->Periode;
    const uint32_t nonPlace = NONPLACE();
    // A taken place and a fortnightly course leave the course unplaced, without a word.
    if (place < nonPlace && periode != PeriodeCours::SemaineQ &&
        PlacementPossibleCoursCourant(place, h->Duree, periode, semaines)) {
        ChercherCours(cours);
        PlacerCoursCourantParCrochet(EtatCours::Pose, place, true, periode, semaines);
        return;
    }
    ChercherCours(cours);
    h->Place = nonPlace;
    h->Etat = EtatCours::NonPlace;
    h->DomaineCours = S{};
    XiModifier(h);
}

} // namespace creation_cours_importes
namespace cci = creation_cours_importes;

std::string TImportEnColonnesCours::NomImport()
{
    return TraduireCle("FicImporCours");
}

void TImportEnColonnesCours::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportCours");
    if (!Options.Existe("SEPARATEURRESSOURCE"))
        Options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine("+"));
    const TypeInfosBase& infos = InfosBase();
    const TypeDuree pas = AffecterDuree(infos.DureePlace);
    const TypeDuree jour = AffecterDuree(infos.DureePlace * std::max(infos.NombrePlacesParJour, 1));
    AjouterChampDuree("DUREE", true, pas, pas, jour, pas, TraduireCle("WinImportExportDuree"));
    auto frequence = std::make_unique<TChampEnumString>("FREQUENCE", TraduireCle("WinImportExportFrequence"),
                                                        TraduireCle("WinImportExportFrequenceC"), true);
    int32_t rang = 0;
    for (const char* valeur : {"Q1", "Q2", "H", "Q"})
        frequence->AjouterValeur(valeur, ++rang);
    frequence->ValeurParDefaut = "H";
    AjouterChampDe(std::move(frequence));
    AjouterChampListe("PROFESSEUR", false, 49, TraduireCle("WinConstEnseignant"));
    AjouterChampTexte("CODEMATIERE", true, "", true, 6, TraduireCle("WinImportExportCodeMatiere"),
                      TraduireCle("WinImportExportCodeMatiereC"));
    AjouterChampTexte("LIBELLEMATIERE", true, "", true, 30, TraduireCle("WinImportExportLibelleMatiere"),
                      TraduireCle("WinImportExportLibelleMatiereC"));
    auto classes = std::make_unique<TChampStructures>("CLASSE", TraduireCle("WinConstDiplomeC"), "", false);
    classes->VideAutorise = true;
    classes->FormesAcceptees = FormesStructures::Groupes | FormesStructures::Classes | FormesStructures::Parties;
    AjouterChampDe(std::move(classes));
    AjouterChampListe("SALLE", false, 15, TraduireCle("WinConstSalle"));
    AjouterChampMultiple("DISCCL", TraduireCle("WinImportationEnColonnesDataDisciplineCodeLibelle"), false, {8, 15},
                         {TraduireCle("WinConstCodeC"), TraduireCle("WinConstLibelleC")}, '+',
                         TraduireCle("WinImportationEnColonnesDataDisciplineCodeLibelleC"));
    AjouterChampTexte("DISCCODE", true, "", true, 8, TraduireCle("WinImportationEnColonnesDataDisciplineCode"),
                      TraduireCle("WinImportationEnColonnesDataDisciplineCodeC"));
    AjouterChampTexte("DISCLIB", false, "", true, 15, TraduireCle("WinImportationEnColonnesDataDisciplineLibelle"),
                      TraduireCle("WinImportationEnColonnesDataDisciplineLibelleC"));
    AjouterEnsemble("DISCIPLINE", TraduireCle("WinConstDiscipline"), {"DISCCODE", "DISCLIB"}, true);
    AjouterChampDe(std::make_unique<TChampAlternance>("ALT", TraduireCle("WinImportExportAlternance"),
                                                      TraduireCle("WinImportExportAlternanceC"), false));
    AjouterChampTexte("MOD", false, "", true, 2, TraduireCle("WinImportExportModalite"),
                      TraduireCle("WinImportExportModaliteC"));
    AjouterChampBooleen("COENS", false, false, TraduireCle("WinImportExportCoEnseignement"),
                        TraduireCle("WinImportExportCoEnseignementC"));
    AjouterChampDe(std::make_unique<TChampPonderation>("POND", TraduireCle("WinConstPonderation"),
                                                       TraduireCle("WinConstPonderationC"), false));
    AjouterChampDe(std::make_unique<TChampJourOuvres>("JOUR", TraduireCle("WinImportExportJour"),
                                                      TraduireCle("WinImportExportJourC"), false));
    AjouterChampDe(std::make_unique<TChampHeureCours>("HEURE", TraduireCle("WinImportExportHeureDebut"),
                                                      TraduireCle("WinImportExportHeureDebutC"), false));
}

void TImportEnColonnesCours::Commencer()
{
    Semaines = TypeDomaineHebdomadaire::DeA(1, 52);
    const std::string separateur = Options.LireChaine("SEPARATEURRESSOURCE", "+");
    if (separateur.empty())
        return;
    if (auto* classes = dynamic_cast<TChampStructures*>(ChampParNom("CLASSE")))
        classes->Separateur = separateur.front();
    for (const char* nom : {"PROFESSEUR", "SALLE"})
        if (auto* liste = dynamic_cast<TChampStringListe*>(ChampParNom(nom)))
            liste->Separateur = separateur.front();
}

namespace imports_cours {

std::vector<std::string> Valeurs(const TImportationEnColonnes& import, const char* nom)
{
    const auto* liste = dynamic_cast<const TChampStringListe*>(import.ChampParNom(nom));
    return liste != nullptr ? liste->Elements : std::vector<std::string>{};
}

} // namespace imports_cours
namespace imco = imports_cours;

void TImportEnColonnesCours::ImporterLigne(int32_t, TCorrespondanceImport&)
{
    const std::vector<std::string> professeurs = imco::Valeurs(*this, "PROFESSEUR");
    const std::vector<std::string> salles = imco::Valeurs(*this, "SALLE");
    const auto* structures = dynamic_cast<const TChampStructures*>(ChampParNom("CLASSE"));
    if (professeurs.empty() && salles.empty() && (structures == nullptr || structures->NombreStructures() == 0))
        throw EExceptionImportStatut(4, TraduireCle("FicImportErreurLigneIgnoreePasDeRessource"));
    if (EnSimulation)
        return;
    TCours modele{};
    InitialiserCours(modele);
    std::string code = SousValeur("DISCCL", 0);
    std::string libelle = SousValeur("DISCCL", 1);
    if (const std::string v = TexteDe(NomCompose({"DISCIPLINE", "DISCCODE"})); !v.empty())
        code = v;
    if (const std::string v = TexteDe(NomCompose({"DISCIPLINE", "DISCLIB"})); !v.empty())
        libelle = v;
    const uint32_t discipline = ResoudreDiscipline(code, libelle, modele.Discipline);
    const auto* alt = dynamic_cast<const TChampAlternance*>(ChampParNom("ALT"));
    const uint32_t alternance =
        alt != nullptr ? ResoudreAlternance(alt->Code, alt->NombreSemaines, 0) : 0;
    const uint32_t modalite = ResoudreModaliteCours(TexteDe("MOD"), modele.Modalite);
    const uint32_t matiere = ResoudreMatiere(TexteDe("CODEMATIERE"), TexteDe("LIBELLEMATIERE"), false, modele.Matiere);
    const auto* pond = dynamic_cast<const TChampPonderation*>(ChampParNom("POND"));
    const uint32_t ponderation =
        pond != nullptr && EstRenseigne("POND") ? ResoudrePonderation(pond->Numerateur, pond->Denominateur, modele.Ponderation)
                                                : modele.Ponderation;
    const TypeInfosBase& infos = InfosBase();
    const uint32_t duree = infos.DureePlace > 0
                               ? uint32_t(std::max<long>(1, std::lround(DureeEnReel(DureeDe("DUREE")) / infos.DureePlace)))
                               : 1;
    const int32_t frequence = Enumere("FREQUENCE");
    const uint8_t periode = frequence >= 1 && frequence <= 4 ? uint8_t(frequence - 1) : PeriodeCours::SemaineAB;
    // Refused by the course table, the line goes no further: nothing may land on another course.
    if (!cci::CreerCoursImporte(matiere, ponderation, duree, periode, Semaines))
        throw EExceptionImportExport(TraduireCle("WinImportationEnColonnesDataCoursNonCree"));
    const uint32_t cours = CoursCourant();
    CompterCreation(EntitePrincipale);
    TCours* h = TableCoursCourante();
    h->Discipline = discipline;
    if (alternance != 0)
        h->Alternance = alternance;
    h->Modalite = modalite;
    h->CoEnseignement = Booleen("COENS") ? 1 : 0;
    XiModifier(h);

    const auto attacher = [&](uint8_t genre, uint32_t ressource) {
        if (ressource == 0)
            return;
        ChercherCours(cours);
        RemplacerRessourceDansCours(genre, 0, 1, false, Semaines, NONPLACE(), ressource);
    };
    for (const std::string& p : professeurs)
        attacher(GenreRessource::Professeur, ResoudreProfesseur(p, 0, true));
    for (const std::string& s : salles)
        attacher(GenreRessource::Salle, ResoudreSalle(s, 0));
    // A class or a part; answers the genre and the record (0 when unresolved).
    const auto membre = [&](const TStructure& s, uint8_t& genre) -> uint32_t {
        if (const auto* partie = dynamic_cast<const TPartieStructure*>(&s)) {
            genre = GenreRessource::Partie;
            const uint32_t classe = ResoudreClasse(partie->Classe, 0, true);
            if (classe == 0)
                return 0;
            const uint32_t partition = ResoudrePartition(partie->Partition, classe, 0);
            return partition == 0 ? 0 : ResoudrePartie(partie->Nom, classe, partition, 0);
        }
        genre = GenreRessource::Classe;
        return ResoudreClasse(s.Nom, 0, true);
    };
    for (int32_t i = 0; structures != nullptr && i < structures->NombreStructures(); ++i) {
        const TStructure& s = *structures->Structure(i);
        const auto* groupe = dynamic_cast<const TGroupeStructure*>(&s);
        if (groupe == nullptr) {
            uint8_t genre = 0;
            const uint32_t r = membre(s, genre);
            attacher(genre, r);
            continue;
        }
        bool cree = false;
        const uint32_t g = ResoudreGroupe(groupe->Nom, 0, &cree);
        if (g == 0)
            continue;
        if (cree) {
            for (const auto& m : groupe->Membres) {
                uint8_t genre = 0;
                const uint32_t r = membre(*m, genre);
                if (r == 0)
                    continue;
                attacher(genre, r);
                // Past the first component, one of another calendar stays out of the group.
                if (NombreComposantesDuGroupe(g) == 0 ||
                    CalendrierRessource(genre, r) == CalendrierRessource(GenreRessource::Groupe, g))
                    AjouterComposanteAuGroupe(genre, r, g);
            }
        } else {
            std::vector<std::pair<uint8_t, uint32_t>> composantes;
            ParcourirComposantesDuGroupe(
                g,
                [&composantes](const TVisiteRessource& v) {
                    composantes.emplace_back(v.Genre, v.Ressource);
                    return false;
                },
                nullptr);
            for (const auto& [genre, r] : composantes)
                attacher(genre, r);
        }
        attacher(GenreRessource::Groupe, g);
    }
    ChercherCours(cours);
    if (h->CoEnseignement != 0) {
        uint8_t raisons = 0;
        if (!CoEnseignementPossible(Semaines, raisons)) {
            ChercherCours(cours);
            h->CoEnseignement = 0;
            XiModifier(h);
        }
    }
    const auto* jour = dynamic_cast<const TChampJourOuvres*>(ChampParNom("JOUR"));
    const auto* heure = dynamic_cast<const TChampHeureCours*>(ChampParNom("HEURE"));
    const int32_t aucune = PlaceNonPlacee();
    uint32_t place = NONPLACE();
    if (jour != nullptr && heure != nullptr && jour->Decalage != aucune && heure->Creneau != aucune)
        place = uint32_t(jour->Decalage + heure->Creneau);
    cci::PlacerOuDeplacer(cours, place, Semaines);
}

void TImportEnColonnesCours::Terminer()
{
    TEtatTriListes& tris = EtatTriListes();
    uint8_t enAttente = 6; // both sort keys
    TrierListeCours(enAttente, tris.TriCours1, tris.TriCours2, true, true, true);
}
