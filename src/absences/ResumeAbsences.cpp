#include "absences/ResumeAbsences.h"

#include "absences/InfosAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/DonneesRessources.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/NomsJours.h"
#include "settings/Sites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace cna = cours_non_assures;

TEtatResumeAbsences& EtatResumeAbsences()
{
    static TEtatResumeAbsences etat;
    return etat;
}

namespace resume_absences {

// C1, C2 and S of the seven display states.
constexpr bool Etats[7][3] = {{true, true, true},  {false, false, true}, {true, true, false}, {true, false, false},
                              {false, true, false}, {true, false, true},  {false, true, true}};
// By state, the state a click on "Cumul1", "Cumul2", "Service" leads to.
constexpr uint8_t Clics[7][3] = {{6, 5, 2}, {5, 6, 2}, {4, 3, 0}, {1, 2, 5}, {2, 1, 6}, {1, 0, 3}, {0, 1, 4}};

uint8_t Etat() { return std::min<uint8_t>(EtatResumeAbsences().EtatAffichage, 6); }

uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

double Origine() { return std::trunc(DateDePlaceCalendaire(0)); }


// The ranks of the tables the keys read, taken once per computation.
struct TRangsCles {
    cna::TRangs Professeurs{cadre::NumerosDansIndex(TableProfesseur, 3)};
    cna::TRangs Matieres{cadre::NumerosDansIndex(TableMatiere, 3)};
    cna::TRangs Motifs{cadre::NumerosDansIndex(TableMotifAbsence, 3)};
    cna::TRangs Sites{HandleSites() ? cadre::NumerosDansIndex(HandleSites(), 3) : std::vector<uint32_t>{}};
};

void Cle(const TLigneResumeAbsence& l, const std::string& colonne, const TRangsCles& rangs, int32_t& cle,
         std::string& texte)
{
    texte.clear();
    cle = 0;
    if (colonne == "ColMois")
        cle = int32_t(l.Annee) * 100 + l.Mois;
    else if (colonne == "ColJour")
        cle = l.Jour;
    else if (colonne == "ColDate")
        cle = int32_t(Origine()) + int32_t(std::trunc(l.PositionDate)) / int32_t(PlacesParJour());
    else if (colonne == "ColDebutCours")
        cle = int32_t(l.PlaceDansJour);
    else if (colonne == "ColDureeCours")
        cle = int32_t(l.Duree);
    else if (colonne == "ColCouleurMatiere")
        cle = int32_t(l.Couleur);
    else if (colonne == "ColNomProf")
        cle = l.Professeur ? int32_t(rangs.Professeurs(l.Professeur)) : 0;
    else if (colonne == "ColLibelleMatiere")
        cle = int32_t(rangs.Matieres(l.Matiere));
    else if (colonne == "ColNomClasse") {
        for (size_t g = 0; g < 3; ++g)
            if (!l.Ressources[g].empty()) {
                cle = int32_t(g + 1) * 10000 + int32_t(l.Ressources[g].front());
                break;
            }
    } else if (colonne == "ColNomSite")
        cle = l.Site ? int32_t(rangs.Sites(l.Site)) : 0;
    else if (colonne == "ColNomMotif")
        cle = int32_t(rangs.Motifs(l.Motif));
    else if (colonne == "ColStatutMotif")
        cle = StatutMotifAbsence(l.Motif);
    else if (colonne == "ColRemplacant")
        texte = PremiersCaracteres(TOutilSubstitut::TexteRemplacement(l.Cours, l.Semaines), 255);
}

// The order of the display index: shown first, the keys, date, place, course, teacher rank, record number.
bool AvantAffichage(const TLigneResumeAbsence& a, const TLigneResumeAbsence& b)
{
    if (a.Visible != b.Visible)
        return a.Visible;
    if (a.Cle1 != b.Cle1)
        return a.Cle1 < b.Cle1;
    if (const int32_t n = ComparerChainesSansCasse(a.TexteCle1, b.TexteCle1))
        return n < 0;
    if (a.Cle2 != b.Cle2)
        return a.Cle2 < b.Cle2;
    if (const int32_t n = ComparerChainesSansCasse(a.TexteCle2, b.TexteCle2))
        return n < 0;
    return std::tie(a.PositionDate, a.PlaceDansJour, a.Cours, a.RangProfesseur, a.Numero) <
           std::tie(b.PositionDate, b.PlaceDansJour, b.Cours, b.RangProfesseur, b.Numero);
}

// The key of a subtotal: its level's keys and what its sort column keeps of date and place.
struct TCleCumul {
    int32_t Cle1, Cle2;
    std::string Texte1, Texte2;
    double PositionDate;
    uint32_t PlaceDansJour;
    bool operator<(const TCleCumul& b) const
    {
        if (Cle1 != b.Cle1)
            return Cle1 < b.Cle1;
        if (const int32_t n = ComparerChainesSansCasse(Texte1, b.Texte1))
            return n < 0;
        if (Cle2 != b.Cle2)
            return Cle2 < b.Cle2;
        if (const int32_t n = ComparerChainesSansCasse(Texte2, b.Texte2))
            return n < 0;
        return std::tie(PositionDate, PlaceDansJour) < std::tie(b.PositionDate, b.PlaceDansJour);
    }
};

} // namespace resume_absences

namespace ra = resume_absences;

bool EtatMontreCumul1(uint8_t etat) { return ra::Etats[std::min<uint8_t>(etat, 6)][0]; }
bool EtatMontreCumul2(uint8_t etat) { return ra::Etats[std::min<uint8_t>(etat, 6)][1]; }
bool EtatMontreCours(uint8_t etat) { return ra::Etats[std::min<uint8_t>(etat, 6)][2]; }

uint8_t EtatApresClic(uint8_t etat, int32_t boite)
{
    if (boite < 0 || boite > 2)
        return etat;
    return ra::Clics[std::min<uint8_t>(etat, 6)][boite];
}

const std::vector<std::string>& ColonnesResumeAbsences()
{
    static const std::vector<std::string> noms = {
        "ColMois",     "ColJour",           "ColDate",      "ColDebutCours", "ColDureeCours",
        "ColCouleurMatiere", "ColNomProf",  "ColLibelleMatiere", "ColNomClasse", "ColNomSite",
        "ColNomMotif", "ColStatutMotif",    "ColRemplacant"};
    return noms;
}

// ---- Filling ----------------------------------------------------------------------------------------

void TResumeAbsences::Vider()
{
    FLignes.clear();
    FOrdre.clear();
    FProchainNumero = 1;
}

void TResumeAbsences::Remplir()
{
    Vider();
    uint32_t p1 = 0, p2 = 0;
    if (!cna::PlacesDeLaPeriode(p1, p2))
        return;
    std::vector<uint32_t> professeurs;
    ParcourirProfesseurs(0, [&] {
        if (!NomProfesseurCourantVide() && !EstProfesseurNonDesigneCourant())
            professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        return false;
    });
    const cna::TRangs rangProfesseur(cadre::NumerosDansIndex(TableProfesseur, 3));
    const cna::TRangs rangGroupe(cadre::NumerosDansIndex(groupes::TableGroupe, 3));
    const cna::TRangs rangClasse(cadre::NumerosDansIndex(TableClasse, 3));
    const cna::TRangs rangPartie(cadre::NumerosDansIndex(TablePartieDeClasse, 3));
    const std::array<const cna::TRangs*, 3> rangs{&rangGroupe, &rangClasse, &rangPartie};
    FLignes.reserve(256);
    TCours* c = TableCoursCourante();
    for (uint32_t professeur : professeurs) {
        const uint32_t rp = rangProfesseur(professeur);
        for (uint32_t absence : cna::AbsencesDuProfesseur(professeur)) {
            if (PlaceDebutAbsence(absence) > p2 || PlaceFinAbsence(absence) < p1)
                continue;
            const uint32_t motif = MotifDeAbsence(absence);
            InfosDeLAbsence(absence)->ParcourirCoursTouches(
                [&](const TInfosCoursSurAbsence& e, uint32_t) -> uint32_t {
                    // What a substitute teacher covers is assured: its row stays, with no duration.
                    if (c->Parente != ParenteCours::Pere)
                        AjouterLigneCours(professeur, rp, motif, e.PremierePlace,
                                          TInfosAbsences::PlacesNonAssurees(CoursCourant(), e), e.Semaine, rangs);
                    return 0;
                },
                uint8_t(1u << StatutCours::Enseignement), p1, p2);
        }
    }
    CalculerCles(DrapeauxTri::Niveau1 | DrapeauxTri::Niveau2);
    Regrouper();
    ReconstruireCumuls();
    MettreAJourVisibilite();
}

void TResumeAbsences::AjouterLigneCours(uint32_t professeur, uint32_t rangProfesseur, uint32_t motif,
                                        uint32_t placeSemaine, uint32_t places, int32_t semaine,
                                        const std::array<const cna::TRangs*, 3>& rangs)
{
    const double date = std::trunc(DateDePlace(placeSemaine, semaine));
    if (EstJourFerie(date))
        return;
    TCours* c = TableCoursCourante();
    const uint32_t d = ra::PlacesParJour();
    TLigneResumeAbsence l;
    l.Visible = EtatMontreCours(ra::Etat());
    l.PositionDate = (date - ra::Origine()) * d;
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(date, annee, mois, jour);
    l.Annee = annee;
    l.Mois = mois;
    l.Jour = DayOfWeek(date);
    l.Cours = CoursCourant();
    l.PlaceDansJour = placeSemaine % d;
    l.Duree = places;
    l.Site = c->Site;
    l.Matiere = c->Matiere;
    l.Couleur = CouleurDeMatiere(c->Matiere);
    l.CoEnseigne = c->StatutCours == StatutCours::Enseignement && c->Parente == ParenteCours::Simple &&
                   c->CoEnseignement != 0;
    l.Motif = motif;
    l.Professeur = professeur;
    l.RangProfesseur = rangProfesseur;
    l.Semaines = TypeDomaineHebdomadaire::DeA(semaine, semaine);
    l.Ressources = cna::RessourcesDuCours(l.Cours, l.Semaines, rangs);
    l.Numero = FProchainNumero++;
    FLignes.push_back(std::move(l));
}

// Every co-taught occurrence gets a header row that carries its duration; its teachers' rows lose theirs.
void TResumeAbsences::Regrouper()
{
    std::map<std::tuple<uint32_t, double, uint32_t, uint32_t>, std::vector<size_t>> groupes;
    for (size_t i = 0; i < FLignes.size(); ++i) {
        const TLigneResumeAbsence& l = FLignes[i];
        if (l.CoEnseigne && l.Duree != 0 && l.RangProfesseur != 0 && l.Regroupement == 0)
            groupes[{l.Cours, l.PositionDate, l.PlaceDansJour, l.Duree}].push_back(i);
    }
    for (auto& [cle, membres] : groupes) {
        const auto premier = *std::min_element(membres.begin(), membres.end(), [&](size_t a, size_t b) {
            return FLignes[a].RangProfesseur < FLignes[b].RangProfesseur;
        });
        TLigneResumeAbsence entete = FLignes[premier];
        entete.RangProfesseur = 0;
        entete.Numero = FProchainNumero++;
        entete.Regroupement = entete.Numero + 1;
        for (size_t m : membres) {
            FLignes[m].Duree = 0;
            FLignes[m].Regroupement = entete.Regroupement;
        }
        FLignes.push_back(std::move(entete));
    }
    // The group's keys: the smallest of its rows, so that they follow their header.
    std::map<uint32_t, std::pair<int32_t, int32_t>> cles;
    for (const TLigneResumeAbsence& l : FLignes)
        if (l.Regroupement) {
            auto [it, nouveau] = cles.try_emplace(l.Regroupement, l.Cle1, l.Cle2);
            it->second.first = std::min(it->second.first, l.Cle1);
            it->second.second = std::min(it->second.second, l.Cle2);
        }
    std::map<uint32_t, std::pair<std::string, std::string>> textes;
    for (const TLigneResumeAbsence& l : FLignes)
        if (l.Regroupement && l.RangProfesseur == 0)
            textes[l.Regroupement] = {l.TexteCle1, l.TexteCle2};
    for (TLigneResumeAbsence& l : FLignes)
        if (l.Regroupement) {
            std::tie(l.Cle1, l.Cle2) = cles[l.Regroupement];
            std::tie(l.TexteCle1, l.TexteCle2) = textes[l.Regroupement];
        }
}

void TResumeAbsences::CalculerCles(uint8_t drapeaux)
{
    const ra::TRangsCles rangs;
    const TEtatResumeAbsences& etat = EtatResumeAbsences();
    for (TLigneResumeAbsence& l : FLignes) {
        if (!l.EstCours())
            continue;
        if (drapeaux & DrapeauxTri::Niveau1)
            ra::Cle(l, etat.ColonneTri1, rangs, l.Cle1, l.TexteCle1);
        if ((drapeaux & DrapeauxTri::Niveau2) && l.Cle2 > -1)
            ra::Cle(l, etat.ColonneTri2, rangs, l.Cle2, l.TexteCle2);
    }
}

// ---- Subtotals ------------------------------------------------------------------------------------------

void TResumeAbsences::ReconstruireCumuls()
{
    Ordonner();
    const uint8_t e = ra::Etat();
    const bool c1 = EtatMontreCumul1(e), c2 = EtatMontreCumul2(e);
    const TEtatResumeAbsences& etat = EtatResumeAbsences();
    const auto& tri1 = etat.ColonneTri1;
    const auto& tri2 = etat.ColonneTri2;
    const uint32_t d = ra::PlacesParJour();
    const double origine = ra::Origine();
    std::map<ra::TCleCumul, size_t> niveau1, niveau2;
    std::vector<TLigneResumeAbsence> cumuls;
    uint32_t somme = 0;
    bool cours = false;
    for (size_t i : FOrdre) {
        const TLigneResumeAbsence& l = FLignes[i];
        if (!l.EstCours())
            continue;
        cours = true;
        if (l.Duree == 0)
            continue;
        TLigneResumeAbsence a = l;
        a.Cle2 = -1;
        a.TexteCle2.clear();
        a.Cours = 0;
        a.Visible = c1;
        a.Regroupement = 0;
        a.PlaceDansJour = tri1 == "ColDebutCours" ? l.PlaceDansJour : 0;
        a.PositionDate = tri1 == "ColDate" ? origine + std::trunc(l.PositionDate / d) : 0;
        a.RangProfesseur = tri1 == "ColNomProf" ? l.RangProfesseur : 0;
        if (tri1 != "ColNomClasse")
            a.Ressources = {};
        TLigneResumeAbsence b = l;
        b.Cours = 0;
        b.Visible = c2;
        b.Regroupement = 0;
        b.PositionDate = tri2 == "ColDate" ? l.PositionDate : 0;
        b.PlaceDansJour = tri2 == "ColDebutCours" ? l.PlaceDansJour : 0;
        b.RangProfesseur = tri2 == "ColNomProf" ? l.RangProfesseur : 0;
        if (tri2 != "ColNomClasse")
            b.Ressources = {};
        for (auto [ligne, table] : {std::pair{&a, &niveau1}, std::pair{&b, &niveau2}}) {
            const ra::TCleCumul cle{ligne->Cle1, ligne->Cle2, ligne->TexteCle1, ligne->TexteCle2, ligne->PositionDate,
                                    ligne->PlaceDansJour};
            auto [it, nouveau] = table->try_emplace(cle, cumuls.size());
            if (nouveau) {
                ligne->Duree = l.Duree;
                ligne->Numero = FProchainNumero++;
                cumuls.push_back(*ligne);
            } else
                cumuls[it->second].Duree += l.Duree;
        }
        somme += l.Duree;
    }
    if (!cours)
        return;
    TLigneResumeAbsence total;
    total.Visible = c1;
    total.Cle1 = total.Cle2 = -1;
    total.PositionDate = origine;
    total.Duree = somme;
    total.Numero = FProchainNumero++;
    cumuls.push_back(std::move(total));
    FLignes.insert(FLignes.end(), std::make_move_iterator(cumuls.begin()), std::make_move_iterator(cumuls.end()));
    Ordonner();
}

void TResumeAbsences::Retrier(uint8_t drapeaux)
{
    std::erase_if(FLignes, [](const TLigneResumeAbsence& l) { return !l.EstCours(); });
    CalculerCles(drapeaux);
    // The merged occurrences keep their header; only their keys follow the new sort.
    Regrouper();
    ReconstruireCumuls();
    MettreAJourVisibilite();
}

void TResumeAbsences::MettreAJourVisibilite()
{
    const uint8_t e = ra::Etat();
    for (TLigneResumeAbsence& l : FLignes)
        l.Visible = l.EstCours() ? EtatMontreCours(e) : l.Cle2 == -1 ? EtatMontreCumul1(e) : EtatMontreCumul2(e);
    Ordonner();
}

void TResumeAbsences::Ordonner()
{
    FOrdre.resize(FLignes.size());
    std::iota(FOrdre.begin(), FOrdre.end(), size_t(0));
    std::sort(FOrdre.begin(), FOrdre.end(), [&](size_t a, size_t b) { return ra::AvantAffichage(FLignes[a], FLignes[b]); });
}

size_t TResumeAbsences::NombreVisibles() const
{
    return size_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneResumeAbsence& l) { return l.Visible; }));
}

const TLigneResumeAbsence* TResumeAbsences::LigneAffichee(size_t position) const
{
    if (position < 1 || position > FOrdre.size() || !FLignes[FOrdre[position - 1]].Visible)
        return nullptr;
    return &FLignes[FOrdre[position - 1]];
}

// ---- Cell texts -----------------------------------------------------------------------------------------

std::string TexteMoisResume(const TLigneResumeAbsence& l)
{
    static constexpr const char* Mois[12] = {"WinParamShortJanvier", "WinParamShortFevrier", "WinParamShortMars",
                                             "WinParamShortAvril",   "WinParamShortMai",     "WinParamShortJuin",
                                             "WinParamShortJuillet", "WinParamShortAout",    "WinParamShortSeptembre",
                                             "WinParamShortOctobre", "WinParamShortNovembre", "WinParamShortDecembre"};
    if (l.EstMembre() || l.Mois < 1 || l.Mois > 12)
        return {};
    const uint32_t a = l.Annee % 100;
    return TraduireCle(Mois[l.Mois - 1]) + (a < 10 ? "0" : "") + std::to_string(a);
}

std::string TexteJourResume(const TLigneResumeAbsence& l)
{
    return l.Jour == 0 || l.EstMembre() ? std::string() : NomJourCalendrier(l.Jour, false);
}

std::string TexteDateResume(const TLigneResumeAbsence& l)
{
    if (l.Cle2 == -1)
        return DateToStr(l.PositionDate);
    if (l.EstMembre())
        return {};
    return DateToStr(ra::Origine() + std::trunc(l.PositionDate / ra::PlacesParJour()));
}

std::string TexteDebutCoursResume(const TLigneResumeAbsence& l)
{
    return l.EstMembre() ? std::string() : TexteHoraire(0, int(l.PlaceDansJour));
}

std::string TexteDureeResume(const TLigneResumeAbsence& l)
{
    return l.Duree == 0 ? std::string() : TOutilDuree::NombreDePasEnChaine(double(l.Duree));
}

std::string TexteProfesseurResume(const TLigneResumeAbsence& l)
{
    if (l.EstEntete()) {
        TCours* c = TableCoursCourante();
        const uint32_t garde = XiNumeroCourant(c);
        std::string texte;
        if (XiLireArticle(c, l.Cours))
            TexteProfesseursDuCours(", ", TypeDomaineHebdomadaire::DeA(1, 52), texte);
        if (garde)
            XiLireArticle(c, garde);
        return texte;
    }
    if (l.Professeur == 0)
        return {};
    const std::string nom = NomCompletProfesseur(l.Professeur, 3);
    return l.EstMembre() ? "     " + nom : nom;
}

std::string TexteMatiereResume(const TLigneResumeAbsence& l)
{
    return l.EstMembre() || l.Matiere == 0 ? std::string() : LibelleMatiere(l.Matiere);
}

std::string TexteClassesResume(const TLigneResumeAbsence& l)
{
    if (l.EstMembre())
        return {};
    static constexpr uint8_t Genres[3] = {GenreRessource::Groupe, GenreRessource::Classe, GenreRessource::Partie};
    const cadre::Table* tables[3] = {&groupes::TableGroupe, &TableClasse, &TablePartieDeClasse};
    std::string texte;
    for (size_t g = 0; g < 3; ++g) {
        if (l.Ressources[g].empty())
            continue;
        const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(*tables[g], 3);
        for (uint32_t rang : l.Ressources[g]) {
            if (rang == 0 || rang > numeros.size())
                continue;
            std::string nom;
            NomRessource(Genres[g], numeros[rang - 1], 0, nom, 0);
            texte += (texte.empty() ? "" : ", ") + nom;
        }
    }
    return texte;
}

std::string TexteSiteResume(const TLigneResumeAbsence& l)
{
    return l.EstMembre() || l.Site == 0 ? std::string() : NomDuSite(l.Site);
}

std::string TexteMotifResume(const TLigneResumeAbsence& l)
{
    return l.EstEntete() || l.Motif == 0 ? std::string() : LibelleMotifAbsence(l.Motif);
}

std::string TexteRemplacantResume(const TLigneResumeAbsence& l)
{
    if (l.EstEntete())
        return {};
    if (!l.EstCours()) // a subtotal shows its level's key
        return l.Cle2 == -1 ? l.TexteCle1 : l.TexteCle2;
    return TOutilSubstitut::TexteRemplacement(l.Cours, l.Semaines);
}

std::string TexteColonneResume(const TLigneResumeAbsence& l, const std::string& colonne)
{
    if (colonne == "ColMois")
        return TexteMoisResume(l);
    if (colonne == "ColJour")
        return TexteJourResume(l);
    if (colonne == "ColDate")
        return TexteDateResume(l);
    if (colonne == "ColDebutCours")
        return TexteDebutCoursResume(l);
    if (colonne == "ColDureeCours")
        return TexteDureeResume(l);
    if (colonne == "ColNomProf")
        return TexteProfesseurResume(l);
    if (colonne == "ColLibelleMatiere")
        return TexteMatiereResume(l);
    if (colonne == "ColNomClasse")
        return TexteClassesResume(l);
    if (colonne == "ColNomSite")
        return TexteSiteResume(l);
    if (colonne == "ColNomMotif")
        return TexteMotifResume(l);
    if (colonne == "ColRemplacant")
        return TexteRemplacantResume(l);
    return {};
}
