#include "absences/GrilleAbsences.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/InfosAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinMatiere.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using S = TypeDomaineHebdomadaire;

std::vector<std::vector<TCelluleAbsences>>& LignesGrilleAbsences()
{
    static std::vector<std::vector<TCelluleAbsences>> lignes;
    return lignes;
}

constexpr int32_t CodePlusieurs = CodeRemplacementPlace::Plusieurs;

// The ligne-th week of the set (from 1), 0 beyond.
int32_t NiemeSemaine(const S& semaines, uint32_t ligne)
{
    uint32_t rang = 0;
    for (int32_t w = 1; w <= 52; ++w)
        if (semaines.Contient(w) && ++rang == ligne)
            return w;
    return 0;
}

void InsererTrie(std::vector<uint32_t>& liste, uint32_t valeur)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it == liste.end() || *it != valeur)
        liste.insert(it, valeur);
}

// The week place of a column of the seven-day week; false on a day not worked.
bool PlaceOuvreeDeColonne(uint32_t colonne, uint32_t& place)
{
    bool ok = false;
    place = PlaceOuvreeDansSemaine(colonne, ok);
    return ok;
}

std::vector<uint32_t> AbsencesProfesseurChevauchant(uint32_t professeur, uint32_t debut, uint32_t fin)
{
    std::vector<uint32_t> liste;
    ParcourirAbsencesDeRessource(
        GenreRessource::Professeur, professeur,
        [&] {
            const TAbsence* a = AbsenceCourante();
            if (a->PlaceDebut <= fin && a->PlaceFin >= debut)
                liste.push_back(XiNumeroCourant(AbsenceCourante()));
            return uint8_t(0);
        },
        true);
    return liste;
}

// The substitute courses of the courses the absence touches between the calendar places, each with the
// weeks of the touched occurrences.
std::map<uint32_t, S> SubstitutsDeAbsence(uint32_t absence, uint32_t debut, uint32_t fin)
{
    std::map<uint32_t, S> substituts;
    const auto infos = InfosDeLAbsence(absence);
    if (!infos)
        return substituts;
    for (const TInfosAbsences::TEntree& e : infos->CoursTouches()) {
        const uint32_t premiere = PlaceCalendaire(e.Infos.PremierePlace, e.Infos.Semaine);
        const uint32_t derniere = PlaceCalendaire(e.Infos.PremierePlace + e.Infos.NombrePlaces - 1, e.Infos.Semaine);
        if (derniere < debut || premiere > fin)
            continue;
        S semaine;
        semaine.Inclure(e.Infos.Semaine);
        for (uint32_t s : ListeSubstitutsDuCours(e.Cours, semaine))
            substituts[s].Inclure(e.Infos.Semaine);
    }
    return substituts;
}

bool CoursExiste(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return false;
    XiPositionGuard garde(c);
    return XiLireArticle(c, cours);
}

void RetirerSubstituts(const std::map<uint32_t, S>& substituts)
{
    for (const auto& [s, semaines] : substituts)
        if (CoursExiste(s))
            EmploiDuTempsParSemaine().RetirerSemainesSubstitut(s, semaines, 0);
}

void AjouterSansDoublon(std::vector<uint32_t>& liste, const std::vector<uint32_t>& ajout)
{
    for (uint32_t c : ajout)
        if (std::find(liste.begin(), liste.end(), c) == liste.end())
            liste.push_back(c);
}

} // namespace

void LibererGrilleAbsences() { LignesGrilleAbsences().clear(); }

void CreerGrilleAbsences(uint32_t nombreLignes)
{
    LibererGrilleAbsences();
    auto& lignes = LignesGrilleAbsences();
    lignes.resize(nombreLignes);
    for (auto& ligne : lignes) {
        ligne.resize(NombreColonnesGrilleAbsences());
        for (auto& cellule : ligne)
            cellule.Absences.reserve(5);
    }
}

uint32_t NombreLignesGrilleAbsences() { return uint32_t(LignesGrilleAbsences().size()); }

uint32_t NombreColonnesGrilleAbsences() { return NombrePlacesSemaineCalendaire(); }

TCelluleAbsences* CelluleGrilleAbsences(uint32_t ligne, uint32_t colonne)
{
    auto& lignes = LignesGrilleAbsences();
    if (ligne == 0 || ligne > lignes.size() || colonne >= lignes[ligne - 1].size())
        return nullptr;
    return &lignes[ligne - 1][colonne];
}

int32_t SemaineDeLigneGrilleAbsences(uint32_t ligne) { return NiemeSemaine(SemainesGrilleAbsences(), ligne); }

void AjouterALaGrille(const TInfosAbsences* infos, int32_t semaine, uint32_t ligne, uint32_t colonne,
                      uint32_t increment)
{
    TCelluleAbsences* c = CelluleGrilleAbsences(ligne, colonne);
    if (infos == nullptr || c == nullptr)
        return;
    c->Compteur += increment;
    const int32_t motif = int32_t(MotifDeAbsence(infos->Absence()));
    if (c->Motif != 0)
        c->Motif = c->Motif == motif ? motif : MotifGrilleAbsences::Differents;
    else
        c->Motif = c->Compteur < 2 ? motif : MotifGrilleAbsences::Differents;
    uint32_t place = 0;
    const int32_t e = PlaceOuvreeDeColonne(colonne, place) ? infos->CodeRemplacementALaPlace(place, semaine) : 0;
    if (e != 0)
        c->Code = c->Compteur < 2 ? e : CodePlusieurs;
    else if (c->Compteur > 1 && c->Code != 0)
        c->Code = CodePlusieurs;
    InsererTrie(c->Absences, infos->Absence());
}

void RetirerAbsenceCouranteDeLaGrille()
{
    TAbsence* courante = AbsenceCourante();
    if (courante == nullptr)
        return;
    const uint32_t absence = XiNumeroCourant(courante);
    auto& lignes = LignesGrilleAbsences();
    for (uint32_t r = 1; r <= lignes.size(); ++r) {
        const int32_t semaine = SemaineDeLigneGrilleAbsences(r);
        for (uint32_t colonne = 0; colonne < lignes[r - 1].size(); ++colonne) {
            TCelluleAbsences& c = lignes[r - 1][colonne];
            const auto it = std::lower_bound(c.Absences.begin(), c.Absences.end(), absence);
            if (it == c.Absences.end() || *it != absence)
                continue;
            c.Absences.erase(it);
            c.Code = 0;
            c.Motif = 0;
            uint32_t place = 0;
            const bool ouvre = PlaceOuvreeDeColonne(colonne, place);
            for (uint32_t autre : c.Absences) {
                const int32_t d = ouvre && semaine != 0
                                      ? TInfosAbsences::CodeRemplacementAbsenceALaPlace(autre, place, semaine)
                                      : 0;
                if (d > 0)
                    c.Code = c.Code == 0 ? d : (c.Code != d ? CodePlusieurs : c.Code);
                const int32_t motif = int32_t(MotifDeAbsence(autre));
                c.Motif = c.Motif == 0 ? motif : (c.Motif != motif ? MotifGrilleAbsences::Differents : c.Motif);
            }
        }
    }
}

int32_t MotifCommunALaPlace(uint32_t colonne)
{
    int32_t motif = 0;
    for (uint32_t r = 1; r <= NombreLignesGrilleAbsences(); ++r) {
        const TCelluleAbsences* c = CelluleGrilleAbsences(r, colonne);
        if (c == nullptr)
            break;
        if (r == 1)
            motif = c->Motif;
        else if (c->Motif != motif)
            return MotifGrilleAbsences::Differents;
    }
    return motif;
}

int32_t CodeCommunALaPlace(uint32_t colonne, uint32_t cours)
{
    int32_t premier = 0;
    uint32_t place = 0;
    const bool ouvre = PlaceOuvreeDeColonne(colonne, place);
    for (uint32_t r = 1; r <= NombreLignesGrilleAbsences(); ++r) {
        const TCelluleAbsences* c = CelluleGrilleAbsences(r, colonne);
        if (c == nullptr)
            break;
        int32_t code = c->Code;
        if (code == 0 && ouvre)
            code = TInfosAbsences::CodeRemplacement(cours, place, SemaineDeLigneGrilleAbsences(r));
        if (r == 1)
            premier = code;
        else if (premier == 0 && code != 0)
            return CodePlusieurs;
    }
    return premier;
}

uint32_t RessourceAbsenteALaPlace(uint32_t colonne)
{
    uint32_t ressource = 0;
    for (uint32_t r = 1; r <= NombreLignesGrilleAbsences(); ++r) {
        const TCelluleAbsences* c = CelluleGrilleAbsences(r, colonne);
        if (c == nullptr)
            break;
        if (c->Compteur >= 2)
            return uint32_t(CodePlusieurs);
        if (c->Compteur == 1) {
            if (r > 1 && ressource == 0)
                return uint32_t(CodePlusieurs);
            if (r == 1 && !c->Absences.empty())
                ressource = RessourceAbsence(c->Absences.front());
        }
    }
    return ressource;
}

bool AjouterEtAppliquerAbsence(uint8_t genre, uint32_t ressource, uint32_t motif, uint32_t debut, uint32_t fin)
{
    return AjouterAbsenceEtAppliquer(debut, fin, motif, ressource, genre);
}

void RemplirGrilleAbsences(const std::vector<uint32_t>& professeurs)
{
    const S semaines = SemainesGrilleAbsences();
    uint32_t nombre = 0;
    for (int32_t w = 1; w <= 52; ++w)
        nombre += semaines.Contient(w) ? 1 : 0;
    CreerGrilleAbsences(nombre);
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    for (uint32_t professeur : professeurs)
        for (uint32_t r = 1; r <= nombre; ++r) {
            const int32_t w = NiemeSemaine(semaines, r);
            const uint32_t premiere = parSemaine * uint32_t(w - 1), derniere = premiere + parSemaine - 1;
            for (uint32_t absence : AbsencesProfesseurChevauchant(professeur, premiere, derniere)) {
                const auto infos = InfosDeLAbsence(absence);
                const uint32_t debut = std::max(PlaceDebutAbsence(absence), premiere);
                const uint32_t fin = std::min(PlaceFinAbsence(absence), derniere);
                for (uint32_t p = debut; p <= fin; ++p)
                    AjouterALaGrille(infos.get(), w, r, p - premiere, 1);
            }
        }
}

bool PlaceMontreMotif(uint32_t placeSemaine, uint32_t motif)
{
    if (motif == 0)
        return false;
    return MotifCommunALaPlace(PlaceReelleDansSemaine(placeSemaine)) == int32_t(motif);
}

TResultatSaisieAbsences SaisirAbsencesSurGrille(const std::vector<uint32_t>& professeurs, uint32_t a, uint32_t b,
                                                bool effacer, uint32_t motif)
{
    TResultatSaisieAbsences resultat;
    const uint32_t debutSemaine = std::min(a, b), finSemaine = std::max(a, b);
    const S semaines = SemainesGrilleAbsences();
    struct TFusion {
        const std::vector<uint32_t>& Professeurs;
        ~TFusion()
        {
            for (uint32_t p : Professeurs) {
                FusionnerAbsencesDeRessource(GenreRessource::Professeur, p);
                MarquerRessourceAMettreAJour(GenreRessource::Professeur, p);
            }
        }
    } fusion{professeurs};
    TEmploiDuTempsParSemaine::TSuspension suspension(EmploiDuTempsParSemaine());
    for (int32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        const uint32_t debut = PlaceCalendaire(debutSemaine, w), fin = PlaceCalendaire(finSemaine, w);
        for (uint32_t professeur : professeurs) {
            std::map<uint32_t, S> substitutsAvant;
            for (uint32_t absence : AbsencesProfesseurChevauchant(professeur, debut, fin)) {
                const uint32_t premiere = PlaceDebutAbsence(absence), derniere = PlaceFinAbsence(absence);
                const uint32_t raison = MotifDeAbsence(absence);
                const std::map<uint32_t, S> substituts =
                    SubstitutsDeAbsence(absence, std::max(premiere, debut), std::min(derniere, fin));
                substitutsAvant.insert(substituts.begin(), substituts.end());
                std::vector<uint32_t> nonRemis;
                if (!RetirerAbsence(absence, false, &nonRemis))
                    AjouterSansDoublon(resultat.CoursNonRemis, nonRemis);
                if (effacer)
                    RetirerSubstituts(substituts);
                if (premiere < debut) {
                    const int64_t avant = PlaceOuvreeOuPrecedente(debut - 1);
                    if (avant >= int64_t(premiere))
                        AjouterAbsenceEtAppliquer(premiere, uint32_t(avant), raison, professeur,
                                                  GenreRessource::Professeur);
                }
                if (derniere > fin) {
                    const int64_t apres = PlaceOuvreeOuSuivante(fin + 1);
                    if (apres >= 0 && apres <= int64_t(derniere))
                        AjouterAbsenceEtAppliquer(uint32_t(apres), derniere, raison, professeur,
                                                  GenreRessource::Professeur);
                }
            }
            if (effacer)
                continue;
            const int64_t premiere = PlaceOuvreeOuSuivante(debut), derniere = PlaceOuvreeOuPrecedente(fin);
            if (premiere < 0 || derniere < 0 || premiere > derniere)
                continue;
            if (!AjouterAbsenceEtAppliquer(uint32_t(premiere), uint32_t(derniere), motif, professeur,
                                           GenreRessource::Professeur))
                continue;
            const uint32_t nouvelle = XiNumeroCourant(AbsenceCourante());
            // A substitution of the cut absence that the new one no longer has is told to the user.
            bool perdu = false;
            for (const auto& [s, sem] : substitutsAvant)
                perdu = perdu || !CoursExiste(s);
            if (perdu)
                resultat.RemplacementsSupprimes.push_back(
                    {nouvelle, NomCompletProfesseur(professeur, 2), professeur,
                     TexteDatesAbsence(uint32_t(premiere), uint32_t(derniere)), w, uint32_t(premiere)});
        }
    }
    return resultat;
}

std::vector<uint32_t> SupprimerAbsencesProfesseurEntre(uint32_t professeur, uint32_t debut, uint32_t fin)
{
    std::vector<uint32_t> absences;
    ParcourirAbsencesDeRessource(
        GenreRessource::Professeur, professeur,
        [&] {
            const TAbsence* a = AbsenceCourante();
            if (a->PlaceDebut >= debut && a->PlaceDebut <= fin)
                absences.push_back(XiNumeroCourant(AbsenceCourante()));
            return uint8_t(0);
        },
        true);
    std::vector<uint32_t> nonRemis;
    std::map<uint32_t, S> substituts;
    {
        TEmploiDuTempsParSemaine::TSuspension suspension(EmploiDuTempsParSemaine());
        for (uint32_t absence : absences) {
            for (const auto& [s, semaines] : SubstitutsDeAbsence(absence, 0, UINT32_MAX))
                substituts[s] = substituts[s] | semaines;
            std::vector<uint32_t> liste;
            if (!RetirerAbsence(absence, true, &liste))
                AjouterSansDoublon(nonRemis, liste);
        }
        RetirerSubstituts(substituts);
    }
    MarquerRessourceAMettreAJour(GenreRessource::Professeur, professeur);
    return nonRemis;
}

std::vector<uint32_t> SupprimerAbsencesDesProfesseurs(const std::vector<uint32_t>& professeurs)
{
    std::vector<uint32_t> nonRemis;
    for (uint32_t p : professeurs)
        AjouterSansDoublon(nonRemis, SupprimerAbsencesProfesseurEntre(p, 0, UINT32_MAX));
    return nonRemis;
}

std::string MessageCoursNonRemis(const std::vector<uint32_t>& cours)
{
    if (cours.empty())
        return {};
    std::string texte = "Les cours suivants n'ont pas pu être remis à leur place\u00A0:";
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    for (uint32_t numero : cours) {
        texte += "\n- cours n°\u00A0" + std::to_string(IdentCours(numero));
        if (c != nullptr && XiLireArticle(c, numero))
            texte += " (" + LibelleMatiere(c->Matiere) + ")";
    }
    return texte;
}

// ---- Fortnight colours ----

uint8_t GenreDeSemaine(int32_t semaine)
{
    const TypeInfosBase& infos = InfosBase();
    if (semaine > 55)
        return 3;
    if (infos.SemainesQ2.Contient(semaine))
        return 1;
    if (infos.SemainesQ1.Contient(semaine))
        return 0;
    return 3;
}

uint8_t GenreDeDomaine(const TypeDomaineHebdomadaire& semaines)
{
    const TypeInfosBase& infos = InfosBase();
    const bool q1 = !(semaines & infos.SemainesQ1).EstVide(), q2 = !(semaines & infos.SemainesQ2).EstVide();
    if (q1 && !q2)
        return 0;
    if (q2 && !q1)
        return 1;
    return 2;
}

TColor CouleurGenreSemaine(int32_t semaine)
{
    const uint8_t genre = GenreDeSemaine(semaine);
    if (genre <= 1)
        return TColor(InfosBase().CouleursQuinzaines[genre]);
    return 255;
}

TColor CouleurSemaineDansDomaine(const TypeDomaineHebdomadaire& semaines, int32_t semaine)
{
    if (!semaines.Contient(semaine))
        return clSilver;
    return Assombrir(true, CouleurGenreSemaine(semaine));
}

TColor CouleurSemaineActive(int32_t semaine) { return CouleurGenreSemaine(semaine); }

TColor CouleurSemaineInerte(int32_t semaine, bool choisissable)
{
    return choisissable ? Assombrir(true, CouleurGenreSemaine(semaine)) : clSilver;
}
