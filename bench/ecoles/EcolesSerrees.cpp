// The tight schools: a gymnasium, a collège of full weeks and a half-day lycée, drawn around a complete
// timetable that leaves the placement little room (see EcolesGenerees.h).
#include "ecoles/EcolesGenerees.h"
#include "ecoles/Tirage.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ecoles {

namespace ecoles_serrees {

enum class TypeSalle : uint8_t { Ordinaire, Laboratoire, Gymnase };

struct TMatiere {
    const char* Code;
    const char* Libelle;
    TypeSalle Salle;
};
const TMatiere Matieres[] = {
    {"FRANC", "Français", TypeSalle::Ordinaire},
    {"MATHS", "Mathématiques", TypeSalle::Ordinaire},
    {"HIGEO", "Histoire-géographie", TypeSalle::Ordinaire},
    {"ANG", "Anglais", TypeSalle::Ordinaire},
    {"SVT", "Sciences de la vie et de la Terre", TypeSalle::Laboratoire},
    {"PHCH", "Physique-chimie", TypeSalle::Laboratoire},
    {"EPS", "Éducation physique et sportive", TypeSalle::Gymnase},
    {"TECHN", "Technologie", TypeSalle::Laboratoire},
    {"ARPL", "Arts plastiques", TypeSalle::Ordinaire},
    {"MUSIQ", "Éducation musicale", TypeSalle::Ordinaire},
    {"ALL", "Allemand", TypeSalle::Ordinaire},
    {"ESP", "Espagnol", TypeSalle::Ordinaire},
    {"ITA", "Italien", TypeSalle::Ordinaire},
    {"PHILO", "Philosophie", TypeSalle::Ordinaire},
    {"SES", "Sciences économiques et sociales", TypeSalle::Ordinaire},
    {"HGGSP", "Histoire-géographie, géopolitique et sciences politiques", TypeSalle::Ordinaire},
    {"HLP", "Humanités, littérature et philosophie", TypeSalle::Ordinaire},
    {"NSI", "Numérique et sciences informatiques", TypeSalle::Laboratoire},
    {"EMC", "Enseignement moral et civique", TypeSalle::Ordinaire},
    {"LATIN", "Latin", TypeSalle::Ordinaire},
    {"GREC", "Grec ancien", TypeSalle::Ordinaire},
    {"BIOL", "Biologie", TypeSalle::Laboratoire},
    {"CHIM", "Chimie", TypeSalle::Laboratoire},
    {"PHYS", "Physique", TypeSalle::Laboratoire},
    {"ECON", "Économie et droit", TypeSalle::Ordinaire},
    {"INFO", "Informatique", TypeSalle::Laboratoire},
    {"THEAT", "Théâtre", TypeSalle::Ordinaire},
    {"CHANT", "Chant choral", TypeSalle::Ordinaire},
    {"SPORT", "Sport optionnel", TypeSalle::Gymnase},
};
enum : uint32_t {
    FRANC, MATHS, HIGEO, ANG, SVT, PHCH, EPS, TECHN, ARPL, MUSIQ, ALL, ESP, ITA, PHILO, SES, HGGSP, HLP, NSI, EMC,
    LATIN, GREC, BIOL, CHIM, PHYS, ECON, INFO, THEAT, CHANT, SPORT
};
constexpr uint32_t NombreMatieres = sizeof(Matieres) / sizeof(Matieres[0]);

// A partition of every class of the school crossing the classes of a band: one part per subject, each
// part of the band's classes taught together as a group.
struct TPartitionOption {
    const char* Nom;
    std::vector<uint32_t> Matieres;
    uint32_t Blocs;  // blocks a week
    uint32_t Duree;  // places a block
};

struct TModele {
    std::string Nom;
    uint32_t Jours, Heures, FinMatin, DebutApresMidi;
    std::vector<std::pair<uint32_t, bool>> Fermees; // day, afternoon
    std::vector<uint32_t> ClassesParNiveau;          // one entry a level
    std::vector<const char*> NomsNiveaux;
    uint32_t ClassesParBande;
    std::vector<TPartitionOption> Options;
    uint32_t PourcentDeuxHeures, PourcentMoities, PourcentSport;
    std::vector<uint32_t> MatieresClasse; // drawn with their repeats as weights
    std::vector<std::pair<uint32_t, uint32_t>> PairesMoities;
    uint32_t Service; // places a week a teacher teaches at most
    // 0: every place of every day (the class's week full); 1: each day from its start, of the length below;
    // 2: whole half-days, `DemiJourneesOuvertes` of them.
    uint8_t Semaine;
    uint32_t DemiJourneesOuvertes;
    uint32_t JourMin = 6, JourEcart = 3; // 1: the length of a day, from JourMin to JourMin + JourEcart - 1
    bool UneFoisParJour;          // a subject at most once a day in each class
    uint32_t TauxOccupation;      // per cent: a teacher's taught places over its available ones (0: none)
    uint32_t DemiJourneesIndisponibles; // per teacher, among the half-days it does not teach
    // 0: each class drawn is a class; n: the classes drawn are the divisions of classes of n divisions each, a
    // division a part of its class (one partition, no student in two) holding the lessons drawn for it.
    uint32_t DivisionsParClasse = 0;
};

struct TRes {
    uint8_t Genre;
    uint32_t Indice;
};
struct TCoursPlan {
    uint32_t Duree, Matiere, Place;
    std::vector<TRes> Ressources;
};
struct TProfPlan {
    uint32_t Matiere, Charge = 0;
    std::vector<uint8_t> Occupe;
};
struct TSallePlan {
    TypeSalle Type;
    std::string Nom;
    uint32_t Capacite;
    std::vector<uint8_t> Occupe;
    bool DeClasse = false; // a class's own room: only its class, its halves and its band's options
};
struct TPartiePlan {
    uint32_t Classe, Partition;
    std::string Nom;
};
struct TClassePlan {
    std::string Nom;
    uint32_t Salle;
    std::vector<std::vector<uint32_t>> Partitions; // parts, the halves first
    std::vector<uint8_t> Ouverte;                  // places of the week the class is taught
    std::vector<uint8_t> Prise;
    std::vector<std::vector<uint8_t>> MatieresDuJour; // day x subject: starts
};
struct TGroupePlan {
    std::string Nom;
    std::vector<uint32_t> Parties;
};
struct TIndispoPlan {
    uint32_t Professeur, Debut, Fin;
};

class TPlanSerre {
public:
    TPlanSerre(const TModele& m, uint64_t graine)
        : M(m), T(graine), NP(m.Jours * m.Heures), ParMatiere(NombreMatieres)
    {
    }
    void Dessiner();

    const TModele& M;
    TTirage T;
    const uint32_t NP;
    std::vector<TProfPlan> Profs;
    std::vector<TSallePlan> Salles;
    std::vector<TClassePlan> Classes;
    std::vector<TPartiePlan> Parties;
    std::vector<TGroupePlan> Groupes;
    std::vector<TCoursPlan> Cours;
    std::vector<TIndispoPlan> Indispos;
    uint32_t Options = 0, Moities = 0;
    std::vector<std::vector<uint32_t>> ParMatiere;

private:
    bool Fermee(uint32_t place) const
    {
        const uint32_t jour = place / M.Heures;
        const bool apresMidi = place % M.Heures >= M.FinMatin;
        return std::find(M.Fermees.begin(), M.Fermees.end(), std::make_pair(jour, apresMidi)) != M.Fermees.end();
    }
    static bool Libre(const std::vector<uint8_t>& o, uint32_t place, uint32_t duree, uint32_t capacite = 1)
    {
        for (uint32_t q = place; q < place + duree; ++q)
            if (o[q] >= capacite)
                return false;
        return true;
    }
    static void Prendre(std::vector<uint8_t>& o, uint32_t place, uint32_t duree)
    {
        for (uint32_t q = place; q < place + duree; ++q)
            ++o[q];
    }
    uint32_t Professeur(uint32_t matiere, uint32_t place, uint32_t duree);
    uint32_t Salle(TypeSalle type, uint32_t place, uint32_t duree);
    void Ajouter(uint32_t matiere, uint32_t place, uint32_t duree, std::vector<TRes> ressources, uint32_t salle);
    void MarquerMatiere(uint32_t classe, uint32_t place, uint32_t matiere)
    {
        ++Classes[classe].MatieresDuJour[place / M.Heures][matiere];
    }
    bool MatiereDejaDuJour(uint32_t classe, uint32_t place, uint32_t matiere) const
    {
        return Classes[classe].MatieresDuJour[place / M.Heures][matiere] != 0;
    }
    uint32_t MatiereLibre(uint32_t classe, uint32_t place, const std::vector<uint32_t>& exclues);
    void Ouvrir(const std::vector<uint32_t>& bande);
    void PlacerOptions(const std::vector<uint32_t>& bande, uint32_t premierePartition);
    void RemplirClasse(uint32_t classe);
    void Indisponibilites();
};

uint32_t TPlanSerre::Professeur(uint32_t matiere, uint32_t place, uint32_t duree)
{
    for (uint32_t p : ParMatiere[matiere])
        if (Profs[p].Charge + duree <= M.Service && Libre(Profs[p].Occupe, place, duree))
            return p;
    // A teacher with room in its service takes a second subject before a new teacher is hired.
    for (uint32_t p = 0; p < Profs.size(); ++p)
        if (Profs[p].Charge + duree <= M.Service && Libre(Profs[p].Occupe, place, duree)) {
            ParMatiere[matiere].push_back(p);
            return p;
        }
    Profs.push_back({matiere, 0, std::vector<uint8_t>(NP)});
    ParMatiere[matiere].push_back(uint32_t(Profs.size() - 1));
    return uint32_t(Profs.size() - 1);
}

uint32_t TPlanSerre::Salle(TypeSalle type, uint32_t place, uint32_t duree)
{
    for (uint32_t s = 0; s < Salles.size(); ++s)
        if (Salles[s].Type == type && !Salles[s].DeClasse && Libre(Salles[s].Occupe, place, duree, Salles[s].Capacite))
            return s;
    uint32_t n = 0;
    for (const TSallePlan& s : Salles)
        n += s.Type == type;
    const std::string nom = type == TypeSalle::Laboratoire ? "Laboratoire " + std::to_string(n + 1)
                            : type == TypeSalle::Gymnase   ? "Gymnase " + std::to_string(n + 1)
                                                           : "Salle " + std::to_string(301 + n);
    Salles.push_back({type, nom, type == TypeSalle::Gymnase ? 3u : 1u, std::vector<uint8_t>(NP)});
    return uint32_t(Salles.size() - 1);
}

// `salle`: the room named, or the number of rooms to draw one of the subject's kind.
void TPlanSerre::Ajouter(uint32_t matiere, uint32_t place, uint32_t duree, std::vector<TRes> ressources,
                         uint32_t salle)
{
    const uint32_t prof = Professeur(matiere, place, duree);
    Profs[prof].Charge += duree;
    Prendre(Profs[prof].Occupe, place, duree);
    if (salle >= Salles.size())
        salle = Salle(Matieres[matiere].Salle, place, duree);
    Prendre(Salles[salle].Occupe, place, duree);
    ressources.push_back({GenreRessource::Professeur, prof});
    ressources.push_back({GenreRessource::Salle, salle});
    Cours.push_back({duree, matiere, place, std::move(ressources)});
}

// A class subject not yet taught that day (when the school keeps a subject once a day) and not excluded.
uint32_t TPlanSerre::MatiereLibre(uint32_t classe, uint32_t place, const std::vector<uint32_t>& exclues)
{
    auto acceptable = [&](uint32_t m) {
        return std::find(exclues.begin(), exclues.end(), m) == exclues.end() &&
               (!M.UneFoisParJour || !MatiereDejaDuJour(classe, place, m));
    };
    for (int essai = 0; essai < 40; ++essai) {
        const uint32_t m = M.MatieresClasse[T.Jusqua(uint32_t(M.MatieresClasse.size()))];
        if (acceptable(m))
            return m;
    }
    for (uint32_t m : M.MatieresClasse)
        if (acceptable(m))
            return m;
    throw std::runtime_error("école serrée : plus de matière pour la journée");
}

// The places the classes of a band are taught, the same for the whole band (their options meet).
void TPlanSerre::Ouvrir(const std::vector<uint32_t>& bande)
{
    std::vector<uint8_t> ouverte(NP);
    if (M.Semaine == 0) {
        for (uint32_t q = 0; q < NP; ++q)
            ouverte[q] = !Fermee(q);
    } else if (M.Semaine == 1) {
        for (uint32_t j = 0; j < M.Jours; ++j) {
            const uint32_t debut = T.Chance(25) ? 1 : 0, longueur = M.JourMin + T.Jusqua(M.JourEcart);
            for (uint32_t h = debut; h < std::min(M.Heures, debut + longueur); ++h)
                ouverte[j * M.Heures + h] = !Fermee(j * M.Heures + h);
        }
    } else {
        std::vector<uint32_t> demis;
        for (uint32_t d = 0; d < M.Jours * 2; ++d)
            if (!Fermee((d / 2) * M.Heures + (d % 2 ? M.FinMatin : 0)))
                demis.push_back(d);
        for (size_t i = demis.size(); i > 1; --i)
            std::swap(demis[i - 1], demis[T.Jusqua(uint32_t(i))]);
        demis.resize(std::min<size_t>(demis.size(), M.DemiJourneesOuvertes));
        for (uint32_t d : demis) {
            const uint32_t debut = (d / 2) * M.Heures + (d % 2 ? M.FinMatin : 0);
            const uint32_t fin = (d / 2) * M.Heures + (d % 2 ? M.Heures : M.FinMatin);
            for (uint32_t q = debut; q < fin; ++q)
                ouverte[q] = 1;
        }
    }
    for (uint32_t c : bande)
        Classes[c].Ouverte = ouverte;
}

// The option blocks of a band: each at a place all its classes are taught and still free, one part's
// group course a subject, the groups in the band's own rooms first.
void TPlanSerre::PlacerOptions(const std::vector<uint32_t>& bande, uint32_t premierePartition)
{
    const TClassePlan& tete = Classes[bande.front()];
    for (size_t o = 0; o < M.Options.size(); ++o) {
        const TPartitionOption& option = M.Options[o];
        const uint32_t partition = premierePartition + uint32_t(o);
        // One group a subject, of that part in every class of the band.
        std::vector<uint32_t> groupes;
        for (size_t k = 0; k < option.Matieres.size(); ++k) {
            TGroupePlan g{std::string(Matieres[option.Matieres[k]].Code) + std::to_string(o + 1) + " " + tete.Nom + "-" +
                              Classes[bande.back()].Nom,
                          {}};
            for (uint32_t c : bande)
                g.Parties.push_back(Classes[c].Partitions[partition][k]);
            Groupes.push_back(std::move(g));
            groupes.push_back(uint32_t(Groupes.size() - 1));
        }
        std::vector<uint32_t> jours;
        for (uint32_t b = 0; b < option.Blocs; ++b) {
            uint32_t place = NP;
            for (int essai = 0; essai < 400 && place == NP; ++essai) {
                const uint32_t q = T.Jusqua(NP);
                if (q % M.Heures + option.Duree > M.Heures ||
                    (q % M.Heures < M.FinMatin) != ((q + option.Duree - 1) % M.Heures < M.FinMatin))
                    continue;
                if (essai < 300 && std::find(jours.begin(), jours.end(), q / M.Heures) != jours.end())
                    continue;
                bool ok = true;
                for (uint32_t c : bande)
                    for (uint32_t x = q; x < q + option.Duree && ok; ++x)
                        ok = Classes[c].Ouverte[x] && !Classes[c].Prise[x];
                if (ok && M.UneFoisParJour)
                    for (uint32_t c : bande)
                        for (uint32_t m : option.Matieres)
                            ok = ok && !MatiereDejaDuJour(c, q, m);
                if (ok)
                    place = q;
            }
            if (place == NP)
                continue;
            jours.push_back(place / M.Heures);
            for (size_t k = 0; k < option.Matieres.size(); ++k) {
                const uint32_t salle = k < bande.size() ? Classes[bande[k]].Salle : uint32_t(Salles.size());
                // The group names the course's students for display; each part of it holds the course
                // too, as a course on a group holds its components: the placement sees the students there.
                std::vector<TRes> eleves{{GenreRessource::Groupe, groupes[k]}};
                for (uint32_t partie : Groupes[groupes[k]].Parties)
                    eleves.push_back({GenreRessource::Partie, partie});
                Ajouter(option.Matieres[k], place, option.Duree, std::move(eleves),
                        Matieres[option.Matieres[k]].Salle == TypeSalle::Ordinaire ? salle : uint32_t(Salles.size()));
                ++Options;
            }
            for (uint32_t c : bande) {
                Prendre(Classes[c].Prise, place, option.Duree);
                for (uint32_t m : option.Matieres)
                    MarquerMatiere(c, place, m);
            }
        }
    }
}

// What is left of a class's week: blocks of one or two places, each a whole-class course in the class's
// room, the two halves apart (one in the class's room) or a sports course.
void TPlanSerre::RemplirClasse(uint32_t classe)
{
    TClassePlan& c = Classes[classe];
    const uint32_t salleClasse = c.Salle;
    for (uint32_t p = 0; p < NP;) {
        if (!c.Ouverte[p] || c.Prise[p]) {
            ++p;
            continue;
        }
        uint32_t duree = 1;
        const bool suivante = p % M.Heures + 1 < M.Heures && c.Ouverte[p + 1] && !c.Prise[p + 1] &&
                              ((p % M.Heures < M.FinMatin) == ((p + 1) % M.Heures < M.FinMatin));
        if (suivante && T.Chance(M.PourcentDeuxHeures))
            duree = 2;
        const std::vector<TRes> laClasse{{GenreRessource::Classe, classe}};
        const uint32_t r = T.Jusqua(100);
        if (r < M.PourcentMoities) {
            uint32_t m1, m2;
            if (M.UneFoisParJour) {
                m1 = MatiereLibre(classe, p, {});
                m2 = MatiereLibre(classe, p, {m1});
            } else {
                const auto& paire = M.PairesMoities[T.Jusqua(uint32_t(M.PairesMoities.size()))];
                m1 = paire.first;
                m2 = paire.second;
            }
            Ajouter(m1, p, duree, {{GenreRessource::Partie, c.Partitions[0][0]}},
                    Matieres[m1].Salle == TypeSalle::Ordinaire ? salleClasse : uint32_t(Salles.size()));
            Ajouter(m2, p, duree, {{GenreRessource::Partie, c.Partitions[0][1]}}, uint32_t(Salles.size()));
            MarquerMatiere(classe, p, m1);
            MarquerMatiere(classe, p, m2);
            Moities += 2;
        } else if (duree == 2 && r < M.PourcentMoities + M.PourcentSport &&
                   !(M.UneFoisParJour && MatiereDejaDuJour(classe, p, EPS))) {
            Ajouter(EPS, p, duree, laClasse, uint32_t(Salles.size()));
            MarquerMatiere(classe, p, EPS);
        } else {
            const uint32_t m = MatiereLibre(classe, p, {EPS});
            Ajouter(m, p, duree, laClasse,
                    Matieres[m].Salle == TypeSalle::Ordinaire ? salleClasse : uint32_t(Salles.size()));
            MarquerMatiere(classe, p, m);
        }
        Prendre(c.Prise, p, duree);
        p += duree;
    }
}

// Each teacher's week made tight: some of the half-days it does not teach closed by hard
// unavailabilities, then its other free places until it teaches the share asked of its available places.
void TPlanSerre::Indisponibilites()
{
    auto fermer = [&](uint32_t prof, const std::vector<uint8_t>& fermees) {
        for (uint32_t j = 0; j < M.Jours; ++j)
            for (uint32_t h = 0; h < M.Heures;) {
                const uint32_t q = j * M.Heures + h;
                if (!fermees[q]) {
                    ++h;
                    continue;
                }
                uint32_t fin = h;
                while (fin + 1 < M.Heures && fermees[j * M.Heures + fin + 1])
                    ++fin;
                Indispos.push_back({prof, q, j * M.Heures + fin});
                h = fin + 1;
            }
    };
    for (uint32_t p = 0; p < Profs.size(); ++p) {
        const TProfPlan& prof = Profs[p];
        std::vector<uint8_t> fermees(NP);
        if (M.DemiJourneesIndisponibles > 0) {
            std::vector<uint32_t> vides;
            for (uint32_t d = 0; d < M.Jours * 2; ++d) {
                const uint32_t debut = (d / 2) * M.Heures + (d % 2 ? M.FinMatin : 0);
                const uint32_t fin = (d / 2) * M.Heures + (d % 2 ? M.Heures : M.FinMatin);
                bool vide = !Fermee(debut);
                for (uint32_t q = debut; q < fin && vide; ++q)
                    vide = !prof.Occupe[q];
                if (vide)
                    vides.push_back(d);
            }
            for (size_t i = vides.size(); i > 1; --i)
                std::swap(vides[i - 1], vides[T.Jusqua(uint32_t(i))]);
            for (size_t i = 0; i < vides.size() && i < M.DemiJourneesIndisponibles; ++i) {
                const uint32_t d = vides[i];
                const uint32_t debut = (d / 2) * M.Heures + (d % 2 ? M.FinMatin : 0);
                const uint32_t fin = (d / 2) * M.Heures + (d % 2 ? M.Heures : M.FinMatin);
                for (uint32_t q = debut; q < fin; ++q)
                    fermees[q] = 1;
            }
        }
        if (M.TauxOccupation > 0) {
            std::vector<uint32_t> libres;
            for (uint32_t q = 0; q < NP; ++q)
                if (!prof.Occupe[q] && !Fermee(q) && !fermees[q])
                    libres.push_back(q);
            for (size_t i = libres.size(); i > 1; --i)
                std::swap(libres[i - 1], libres[T.Jusqua(uint32_t(i))]);
            const uint32_t disponibles = std::max(prof.Charge, prof.Charge * 100 / M.TauxOccupation);
            const size_t gardees = std::min<size_t>(libres.size(), disponibles - prof.Charge);
            for (size_t i = gardees; i < libres.size(); ++i)
                fermees[libres[i]] = 1;
        }
        fermer(p, fermees);
    }
}

void TPlanSerre::Dessiner()
{
    const uint32_t nombreOptions = uint32_t(M.Options.size());
    std::vector<std::vector<uint32_t>> bandes;
    for (size_t n = 0; n < M.ClassesParNiveau.size(); ++n) {
        const uint32_t classes = M.ClassesParNiveau[n];
        const uint32_t nombreBandes = std::max<uint32_t>(1, classes / M.ClassesParBande);
        for (uint32_t b = 0; b < nombreBandes; ++b) {
            std::vector<uint32_t> bande;
            const uint32_t debut = b * classes / nombreBandes, fin = (b + 1) * classes / nombreBandes;
            for (uint32_t i = debut; i < fin; ++i) {
                TClassePlan c;
                c.Nom = std::string(M.NomsNiveaux[n]) + char('A' + i % 26) + (i >= 26 ? std::to_string(i / 26) : "");
                Salles.push_back({TypeSalle::Ordinaire, "Salle " + std::to_string(101 + Classes.size()), 1,
                                  std::vector<uint8_t>(NP), true});
                c.Salle = uint32_t(Salles.size() - 1);
                const uint32_t classe = uint32_t(Classes.size());
                c.Partitions.resize(1 + nombreOptions);
                for (uint32_t m = 0; m < 2; ++m) {
                    Parties.push_back({classe, 0, c.Nom + " G" + std::to_string(m + 1)});
                    c.Partitions[0].push_back(uint32_t(Parties.size() - 1));
                }
                for (uint32_t o = 0; o < nombreOptions; ++o)
                    for (uint32_t m : M.Options[o].Matieres) {
                        Parties.push_back({classe, 1 + o, c.Nom + " " + Matieres[m].Code});
                        c.Partitions[1 + o].push_back(uint32_t(Parties.size() - 1));
                    }
                c.Prise.assign(NP, 0);
                c.MatieresDuJour.assign(M.Jours, std::vector<uint8_t>(NombreMatieres));
                Classes.push_back(std::move(c));
                bande.push_back(classe);
            }
            bandes.push_back(std::move(bande));
        }
    }
    for (const auto& bande : bandes) {
        Ouvrir(bande);
        PlacerOptions(bande, 1);
    }
    for (uint32_t c = 0; c < Classes.size(); ++c)
        RemplirClasse(c);
    Indisponibilites();
}

TModele ModeleGymnase()
{
    TModele m;
    m.Nom = "Gymnase serré";
    m.Jours = 5;
    m.Heures = 12;
    m.FinMatin = m.DebutApresMidi = 5;
    m.ClassesParNiveau = {10, 10, 10};
    m.NomsNiveaux = {"1G", "2G", "3G"};
    m.ClassesParBande = 3;
    m.Options = {{"Langues", {ALL, ESP, ITA}, 4, 1},
                 {"Spécifique", {BIOL, CHIM, ECON, LATIN}, 4, 1},
                 {"Complémentaire", {PHYS, INFO, GREC, PHILO}, 3, 1},
                 {"Option", {HIGEO, ECON, SES, NSI}, 2, 1},
                 {"Arts", {ARPL, MUSIQ, THEAT}, 2, 1},
                 {"Sport", {SPORT, CHANT, EMC}, 1, 1}};
    m.PourcentDeuxHeures = 40;
    m.PourcentMoities = 20;
    m.PourcentSport = 10;
    m.MatieresClasse = {FRANC, FRANC, FRANC, MATHS, MATHS, MATHS, ANG, ANG, HIGEO, PHYS, BIOL, CHIM, PHILO, EMC};
    m.PairesMoities = {{ANG, ANG}, {MATHS, MATHS}, {FRANC, FRANC}, {PHYS, CHIM}, {BIOL, INFO}};
    m.Service = 20;
    m.Semaine = 1;
    m.JourMin = 9;
    m.DemiJourneesOuvertes = 0;
    m.UneFoisParJour = false;
    m.TauxOccupation = 90;
    m.DemiJourneesIndisponibles = 0;
    return m;
}

TModele ModeleCollege()
{
    TModele m;
    m.Nom = "Collège serré";
    m.Jours = 5;
    m.Heures = 10;
    m.FinMatin = m.DebutApresMidi = 5;
    m.ClassesParNiveau = {4, 4, 4, 4};
    m.NomsNiveaux = {"6", "5", "4", "3"};
    m.ClassesParBande = 4;
    m.Options = {{"Langue vivante 2", {ALL, ESP}, 3, 1}};
    m.PourcentDeuxHeures = 65;
    m.PourcentMoities = 12;
    m.PourcentSport = 12;
    m.MatieresClasse = {FRANC, FRANC, FRANC, MATHS, MATHS, MATHS, HIGEO, HIGEO, ANG, ANG, SVT, PHCH, TECHN, ARPL,
                        MUSIQ, EMC, LATIN};
    m.PairesMoities = {{SVT, PHCH}, {TECHN, ANG}, {PHCH, SVT}, {ANG, TECHN}};
    m.Service = 19;
    m.Semaine = 0;
    m.DemiJourneesOuvertes = 0;
    m.UneFoisParJour = false;
    m.TauxOccupation = 90;
    m.DemiJourneesIndisponibles = 0;
    return m;
}

TModele ModeleLyceeDemiJournees()
{
    TModele m;
    m.Nom = "Lycée aux demi-journées";
    m.Jours = 6;
    m.Heures = 8;
    m.FinMatin = m.DebutApresMidi = 4;
    m.Fermees = {{5, true}};
    m.ClassesParNiveau = {18, 18, 18};
    m.NomsNiveaux = {"2", "1", "T"};
    m.ClassesParBande = 4;
    m.Options = {{"Langue vivante 2", {ALL, ESP, ITA}, 2, 2}};
    m.PourcentDeuxHeures = 50;
    m.PourcentMoities = 20;
    m.PourcentSport = 10;
    m.MatieresClasse = {FRANC, MATHS, HIGEO, ANG, SVT, PHCH, PHILO, SES, HGGSP, HLP, NSI, EMC, ARPL, MUSIQ};
    m.PairesMoities = {};
    m.Service = 22;
    m.Semaine = 2;
    m.DemiJourneesOuvertes = 8;
    m.UneFoisParJour = true;
    m.TauxOccupation = 90;
    m.DemiJourneesIndisponibles = 2;
    return m;
}

TModele ModeleLyceeMaximaDuJour()
{
    TModele m;
    m.Nom = "Lycée aux maxima du jour";
    m.Jours = 5;
    m.Heures = 8;
    m.FinMatin = m.DebutApresMidi = 4;
    m.ClassesParNiveau = {12, 12, 12};
    m.NomsNiveaux = {"2", "1", "T"};
    m.ClassesParBande = 4;
    m.Options = {{"Langue vivante 2", {ALL, ESP, ITA}, 2, 2}};
    m.PourcentDeuxHeures = 50;
    m.PourcentMoities = 20;
    m.PourcentSport = 10;
    m.MatieresClasse = {FRANC, MATHS, HIGEO, ANG, SVT, PHCH, PHILO, SES, HGGSP, HLP, NSI, EMC, ARPL, MUSIQ};
    m.PairesMoities = {};
    m.Service = 20;
    m.Semaine = 1;
    m.JourMin = 6;
    m.JourEcart = 3;
    m.DemiJourneesOuvertes = 0;
    m.UneFoisParJour = true;
    m.TauxOccupation = 60;
    m.DemiJourneesIndisponibles = 1;
    return m;
}

// A lycée of 2 classes of 48 divisions each (a level cut into groups that share no student, each with a week of
// its own, as a timetable converted from a format of student groups has them): every lesson is a course of one
// part, drawn to the places where the class's 47 other parts have theirs. No halves nor options, teachers at 70 %
// of their open places, days of 6 to 8 hours.
TModele ModeleDivisions()
{
    // The tight collège's week of 5 days of 10 hours, its days shortened to 5 to 7 hours, no option nor halves.
    TModele m = ModeleCollege();
    m.Nom = "Lycée en divisions";
    m.ClassesParNiveau = {48, 48};
    m.NomsNiveaux = {"1", "T"};
    m.ClassesParBande = 1;
    m.Options.clear();
    m.PourcentDeuxHeures = 50;
    m.PourcentMoities = 0;
    m.PourcentSport = 10;
    m.MatieresClasse = {FRANC, FRANC, MATHS, MATHS, MATHS, HIGEO, HIGEO, ANG, ANG, SVT, PHCH, PHILO, SES, EMC};
    m.Service = 18;
    m.Semaine = 1;
    m.JourMin = 5;
    m.TauxOccupation = 70;
    m.DivisionsParClasse = 48;
    return m;
}

// The gymnasium whose every subject is taught at most once a day in a class, kept there by a day maximum of its
// longest lesson (the subject with itself) as the lycée of day maxima is.
TModele ModeleGymnaseMaxima()
{
    TModele m = ModeleGymnase();
    m.Nom = "Gymnase aux maxima du jour";
    m.UneFoisParJour = true;
    // Days of 7 to 9 hours, and enough subjects for a day that takes each once; teachers at 80 % of their
    // open places.
    m.JourMin = 7;
    m.TauxOccupation = 80;
    for (const uint32_t matiere : {HLP, HGGSP, SVT, PHCH, TECHN})
        m.MatieresClasse.push_back(matiere);
    return m;
}

// The complete school's week: 5 days of 6 hours, nothing closed, no option.
TModele ModeleComplet()
{
    TModele m;
    m.Nom = "École complète";
    m.Jours = 5;
    m.Heures = 6;
    m.FinMatin = m.DebutApresMidi = 3;
    m.ClassesParBande = 1;
    m.PourcentDeuxHeures = m.PourcentMoities = m.PourcentSport = 0;
    m.Service = m.Jours * m.Heures;
    m.Semaine = 0;
    m.DemiJourneesOuvertes = 0;
    m.UneFoisParJour = false;
    m.TauxOccupation = 0;
    m.DemiJourneesIndisponibles = 0;
    return m;
}

// Every hour a random matching of the n classes with the n teachers and another with the n rooms: a one-hour
// course of the teacher's subject. Every class, teacher and room is taken at every hour.
void DessinerComplet(TPlanSerre& plan, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        plan.Profs.push_back({i, plan.NP, std::vector<uint8_t>(plan.NP, 1)});
        plan.Salles.push_back({TypeSalle::Ordinaire, "Salle " + std::to_string(101 + i), 1,
                               std::vector<uint8_t>(plan.NP, 1)});
        TClassePlan c;
        c.Nom = "C" + std::to_string(i + 1);
        c.Salle = i;
        c.Ouverte.assign(plan.NP, 1);
        c.Prise.assign(plan.NP, 1);
        plan.Classes.push_back(std::move(c));
    }
    std::vector<uint32_t> profs(n), salles(n);
    auto melanger = [&](std::vector<uint32_t>& v) {
        for (uint32_t i = 0; i < n; ++i)
            v[i] = i;
        for (size_t i = n; i > 1; --i)
            std::swap(v[i - 1], v[plan.T.Jusqua(uint32_t(i))]);
    };
    for (uint32_t q = 0; q < plan.NP; ++q) {
        melanger(profs);
        melanger(salles);
        for (uint32_t c = 0; c < n; ++c)
            plan.Cours.push_back({1, profs[c], q,
                                  {{GenreRessource::Classe, c},
                                   {GenreRessource::Professeur, profs[c]},
                                   {GenreRessource::Salle, salles[c]}}});
    }
}

void Exiger(bool fait, const char* quoi)
{
    if (!fait)
        throw std::runtime_error(std::string("école serrée : échec de ") + quoi);
}

// The start timetable of a complete school holding a cycle: from the hidden timetable, three courses a, b, c of
// three places p1, p2, p3 and of distinct classes, teachers and rooms taken off; then the chain of p1 and p2 from
// the course holding a's room at p2 (each course to the other place with every course it then meets there, and
// theirs in turn) exchanged where it frees a's and b's rooms alone, then the same of p1 and p3 from the course
// holding b's room at p3: a's class and teacher stay free at p1 and its room at p2, b's at p2 and p3, c's at p3
// and p1, and nothing placed meets anything. The first such three in place order; a start place per course,
// UINT32_MAX the three taken off.
std::vector<uint32_t> DepartEnCycle(const TPlanSerre& plan)
{
    const size_t n = plan.Cours.size();
    const uint32_t np = plan.NP;
    const auto cle = [](const TRes& r) { return uint32_t(r.Genre) << 16 | r.Indice; };
    const auto ressource = [](const TCoursPlan& c, uint8_t genre) {
        for (const TRes& r : c.Ressources)
            if (r.Genre == genre)
                return r.Indice;
        return UINT32_MAX;
    };
    // Three courses of distinct classes, teachers and rooms.
    const auto distincts = [&](size_t a, size_t b, size_t c) {
        for (const uint8_t genre : {GenreRessource::Classe, GenreRessource::Professeur, GenreRessource::Salle}) {
            const uint32_t ra = ressource(plan.Cours[a], genre), rb = ressource(plan.Cours[b], genre),
                           rc = ressource(plan.Cours[c], genre);
            if (ra == rb || rb == rc || ra == rc)
                return false;
        }
        return true;
    };
    std::vector<uint32_t> depart(n);
    // By resource and place, the course holding it (UINT32_MAX none).
    std::vector<uint32_t> tenant;
    uint32_t cles = 0;
    for (const TCoursPlan& c : plan.Cours)
        for (const TRes& r : c.Ressources)
            cles = std::max(cles, cle(r) + 1);
    const auto occupant = [&](uint32_t k, uint32_t q) { return tenant[size_t{k} * np + q]; };
    const auto poser = [&](size_t i, uint32_t q) {
        if (depart[i] != UINT32_MAX)
            for (const TRes& r : plan.Cours[i].Ressources)
                tenant[size_t{cle(r)} * np + depart[i]] = UINT32_MAX;
        depart[i] = q;
        if (q != UINT32_MAX)
            for (const TRes& r : plan.Cours[i].Ressources)
                tenant[size_t{cle(r)} * np + q] = uint32_t(i);
    };
    const auto remettre = [&] {
        tenant.assign(size_t{cles} * np + 1, UINT32_MAX);
        for (size_t i = 0; i < n; ++i) {
            depart[i] = plan.Cours[i].Place;
            for (const TRes& r : plan.Cours[i].Ressources)
                tenant[size_t{cle(r)} * np + depart[i]] = uint32_t(i);
        }
    };
    // The chain of places p and q from the course `graine`, exchanged when the resources it frees are those two
    // rooms alone (the first free at p, the second at q); false, nothing moved, otherwise.
    std::vector<uint32_t> chaine;
    std::vector<uint8_t> vu(n);
    const auto echanger = [&](uint32_t p, uint32_t q, uint32_t graine, uint32_t libreP, uint32_t libreQ) {
        if (graine == UINT32_MAX)
            return false;
        std::fill(vu.begin(), vu.end(), 0);
        chaine.assign(1, graine);
        vu[graine] = 1;
        uint32_t libres = 0;
        bool seuls = true;
        for (size_t t = 0; t < chaine.size() && seuls; ++t) {
            const uint32_t x = chaine[t];
            const uint32_t autre = depart[x] == p ? q : p;
            for (const TRes& r : plan.Cours[x].Ressources) {
                const uint32_t y = occupant(cle(r), autre);
                if (y == UINT32_MAX) {
                    const uint32_t s = r.Genre == GenreRessource::Salle ? r.Indice : UINT32_MAX;
                    seuls = (autre == p && s == libreP) || (autre == q && s == libreQ);
                    ++libres;
                } else if (!vu[y]) {
                    vu[y] = 1;
                    chaine.push_back(y);
                }
            }
        }
        if (!seuls || libres != 2)
            return false;
        std::vector<std::pair<uint32_t, uint32_t>> vers;
        for (const uint32_t x : chaine)
            vers.emplace_back(x, depart[x] == p ? q : p);
        for (const auto& [x, v] : vers)
            poser(x, UINT32_MAX);
        for (const auto& [x, v] : vers)
            poser(x, v);
        return true;
    };
    const uint32_t salleCle = uint32_t(GenreRessource::Salle) << 16;
    for (uint32_t p1 = 0; p1 < np; ++p1)
        for (uint32_t p2 = 0; p2 < np; ++p2)
            for (uint32_t p3 = 0; p3 < np; ++p3) {
                if (p1 == p2 || p2 == p3 || p1 == p3)
                    continue;
                for (size_t a = 0; a < n; ++a)
                    for (size_t b = 0; plan.Cours[a].Place == p1 && b < n; ++b)
                        for (size_t c = 0; plan.Cours[b].Place == p2 && c < n; ++c) {
                            if (plan.Cours[c].Place != p3 || !distincts(a, b, c))
                                continue;
                            const uint32_t sa = ressource(plan.Cours[a], GenreRessource::Salle),
                                           sb = ressource(plan.Cours[b], GenreRessource::Salle),
                                           sc = ressource(plan.Cours[c], GenreRessource::Salle);
                            remettre();
                            poser(a, UINT32_MAX);
                            poser(b, UINT32_MAX);
                            poser(c, UINT32_MAX);
                            if (echanger(p1, p2, occupant(salleCle | sa, p2), sa, sb) &&
                                echanger(p1, p3, occupant(salleCle | sb, p3), sb, sc))
                                return depart;
                        }
            }
    Exiger(false, "la recherche d'un cycle");
    return depart;
}

uint32_t Courant(const cadre::Table& table) { return XiNumeroCourant(cadre::Handle(table)); }

} // namespace ecoles_serrees

TParametresEcole GymnaseSerre() { return {"Gymnase serré de 1 500 cours", 1500, true, SorteEcole::Gymnase}; }
TParametresEcole CollegeSerre() { return {"Collège serré de 580 cours", 580, false, SorteEcole::CollegePlein}; }
TParametresEcole LyceeDemiJournees()
{
    return {"Lycée de 1 400 cours aux demi-journées", 1400, true, SorteEcole::LyceeDemiJournees};
}

TParametresEcole LyceeMaximaDuJour()
{
    return {"Lycée de 1 000 cours aux maxima du jour", 1000, true, SorteEcole::MaximaDuJour};
}
TParametresEcole LyceeEnDivisions()
{
    return {"Lycée de 2 classes en 96 divisions", 2100, true, SorteEcole::Divisions};
}
TParametresEcole GymnaseMaximaDuJour()
{
    return {"Gymnase serré aux maxima du jour", 1500, true, SorteEcole::GymnaseMaxima};
}
TParametresEcole EcoleComplete(uint32_t classes)
{
    return {"École complète de " + std::to_string(classes) + " classes", classes * 30, false, SorteEcole::Complete};
}

// The 15-class complete school drawn with another seed: the run and the solver leave three courses each of
// whose class and teacher is free at one of three places and room at another.
TParametresEcole EcoleCompleteCycle()
{
    TParametresEcole p = EcoleComplete(15);
    p.Nom = "École complète de 15 classes au cycle";
    p.Graine = 1;
    return p;
}

// The complete school of 8 classes started from a timetable holding a cycle of three courses.
TParametresEcole EcoleCompleteDepartEnCycle()
{
    TParametresEcole p = EcoleComplete(8);
    p.Nom = "École complète de 8 classes partie d'un cycle";
    p.DepartEnCycle = true;
    return p;
}

TEcoleGeneree GenererEcoleSerree(const TParametresEcole& parametres, uint64_t graine)
{
    using namespace ecoles_serrees;
    const TModele modele = parametres.Sorte == SorteEcole::Gymnase         ? ModeleGymnase()
                           : parametres.Sorte == SorteEcole::CollegePlein  ? ModeleCollege()
                           : parametres.Sorte == SorteEcole::MaximaDuJour  ? ModeleLyceeMaximaDuJour()
                           : parametres.Sorte == SorteEcole::Complete      ? ModeleComplet()
                           : parametres.Sorte == SorteEcole::Divisions     ? ModeleDivisions()
                           : parametres.Sorte == SorteEcole::GymnaseMaxima ? ModeleGymnaseMaxima()
                                                                           : ModeleLyceeDemiJournees();
    // A day maximum of the longest lesson of each subject a class keeps to once a day, in place of the rule.
    const bool maximaDuJour =
        parametres.Sorte == SorteEcole::MaximaDuJour || parametres.Sorte == SorteEcole::GymnaseMaxima;
    TPlanSerre plan(modele, graine);
    if (parametres.Sorte == SorteEcole::Complete)
        DessinerComplet(plan, parametres.CoursVises / (modele.Jours * modele.Heures));
    else
        plan.Dessiner();

    TypeInfosBase& infos = InfosBase();
    infos.NombreJours = int32_t(modele.Jours);
    infos.NombreHeuresParJour = int32_t(modele.Heures);
    infos.NombrePlacesParHeure = 1;
    CalculerDimensionsGrille(infos);
    infos.MiJournee.DebutMiJournee = modele.FinMatin;
    infos.MiJournee.DebutApresMidi = modele.DebutApresMidi;
    infos.MatinsFermes = {};
    infos.ApresMidisFermes = {};
    for (const auto& [jour, apresMidi] : modele.Fermees)
        (apresMidi ? infos.ApresMidisFermes : infos.MatinsFermes)[jour] = true;
    infos.SemainesAnnee = TypeDomaineHebdomadaire::Toutes();
    infos.SemainesQ1 = TypeDomaineHebdomadaire::Vide();
    infos.SemainesQ2 = TypeDomaineHebdomadaire::Vide();
    for (int32_t w = 1; w <= 52; ++w)
        (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    infos.SemainesFeriees = TypeDomaineHebdomadaire::Vide();
    infos.DateDebutAnnee = 47364;
    infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    CalculerSemainesAnneeScolaire();

    TEcoleGeneree ecole;
    DimensionsGrille(infos, ecole.Dimensions);

    std::vector<uint32_t> matieres;
    for (const TMatiere& m : Matieres) {
        Exiger(CreerMatiere(m.Code, m.Libelle), "la création d'une matière");
        matieres.push_back(Courant(TableMatiere));
    }
    for (size_t p = 0; p < plan.Profs.size(); ++p) {
        Exiger(CreerProfesseur("PROFESSEUR " + std::to_string(p + 1), Matieres[plan.Profs[p].Matiere].Code),
               "la création d'un professeur");
        ecole.Professeurs.push_back(Courant(TableProfesseur));
    }
    for (const TSallePlan& s : plan.Salles) {
        Exiger(CreerSalle(s.Nom), "la création d'une salle");
        auto* salle = cadre::Article<TSalle>(TableSalle);
        salle->NombreDOccurences = s.Capacite;
        Exiger(XiModifier(salle), "l'écriture d'une salle");
        ecole.Salles.push_back(XiNumeroCourant(salle));
    }
    std::vector<uint32_t> parties(plan.Parties.size());
    // With divisions, each drawn class a part of the class of its rank div the divisions a class (the drawn
    // class's own parts, which hold no course then, left out).
    const uint32_t divisions = modele.DivisionsParClasse;
    std::vector<uint32_t> divisionsFaites(plan.Classes.size());
    for (size_t c = 0; divisions > 0 && c < plan.Classes.size(); ++c) {
        if (c % divisions == 0) {
            Exiger(CreerClasse(std::string(modele.NomsNiveaux[std::min(c / divisions, modele.NomsNiveaux.size() - 1)])),
                   "la création d'une classe");
            ecole.Classes.push_back(Courant(TableClasse));
            Exiger(CreerPartition("Divisions", ecole.Classes.back(), GenreGeneration::PourDedoublement),
                   "la création d'une partition");
        }
        Exiger(CreerPartieDeClasse(plan.Classes[c].Nom, ecole.Classes.back(), Courant(TablePartition), false),
               "la création d'une partie de classe");
        divisionsFaites[c] = Courant(TablePartieDeClasse);
    }
    // The class a resource of a drawn course counts for (UINT32_MAX: none).
    const auto classeDe = [&](const TRes& r) -> uint32_t {
        if (r.Genre == GenreRessource::Classe)
            return divisions > 0 ? r.Indice / divisions : r.Indice;
        if (r.Genre == GenreRessource::Partie)
            return plan.Parties[r.Indice].Classe;
        return UINT32_MAX;
    };
    const size_t classesDeLaBase = divisions > 0 ? ecole.Classes.size() : plan.Classes.size();
    for (size_t c = 0; divisions == 0 && c < plan.Classes.size(); ++c) {
        const TClassePlan& classe = plan.Classes[c];
        Exiger(CreerClasse(classe.Nom), "la création d'une classe");
        const uint32_t numero = Courant(TableClasse);
        ecole.Classes.push_back(numero);
        for (size_t partition = 0; partition < classe.Partitions.size(); ++partition) {
            const std::string nom = partition == 0 ? "Groupes" : modele.Options[partition - 1].Nom;
            Exiger(CreerPartition(nom, numero, GenreGeneration::PourDedoublement), "la création d'une partition");
            const uint32_t numeroPartition = Courant(TablePartition);
            for (uint32_t p : classe.Partitions[partition]) {
                Exiger(CreerPartieDeClasse(plan.Parties[p].Nom, numero, numeroPartition, false),
                       "la création d'une partie de classe");
                parties[p] = Courant(TablePartieDeClasse);
            }
        }
    }
    std::vector<uint32_t> groupes;
    for (const TGroupePlan& g : plan.Groupes) {
        Exiger(groupes::CreerGroupe(g.Nom), "la création d'un groupe");
        const uint32_t numero = Courant(groupes::TableGroupe);
        groupes.push_back(numero);
        for (uint32_t p : g.Parties)
            Exiger(CreerRelationGroupeComposante(numero, parties[p], GenreRessource::Partie),
                   "la composition d'un groupe");
    }
    TCours modeleCours{};
    InitialiserCours(modeleCours);
    for (const TCoursPlan& c : plan.Cours) {
        Exiger(CreerCours(StatutCours::Enseignement, matieres[c.Matiere], modeleCours.Ponderation),
               "la création d'un cours");
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        t->Periode = PeriodeCours::SemaineAB;
        t->ChoixSemaine = 3;
        t->Duree = c.Duree;
        t->Place = NONPLACE();
        t->Etat = EtatCours::NonPlace;
        t->EstExtrait = 1;
        t->DansDomaine = 1;
        Exiger(XiModifier(t), "l'écriture d'un cours");
        const uint32_t numero = CoursCourant();
        for (const TRes& r : c.Ressources) {
            const uint32_t ressource = r.Genre == GenreRessource::Professeur ? ecole.Professeurs[r.Indice]
                                       : r.Genre == GenreRessource::Salle    ? ecole.Salles[r.Indice]
                                       : r.Genre == GenreRessource::Classe && divisions > 0 ? divisionsFaites[r.Indice]
                                       : r.Genre == GenreRessource::Classe   ? ecole.Classes[r.Indice]
                                       : r.Genre == GenreRessource::Partie   ? parties[r.Indice]
                                                                             : groupes[r.Indice];
            const uint8_t genre = r.Genre == GenreRessource::Classe && divisions > 0 ? GenreRessource::Partie : r.Genre;
            Exiger(AjouterRessourceAuCours(numero, ressource, genre, TypeDomaineHebdomadaire::Toutes()),
                   "la relation d'un cours à une ressource");
        }
        ecole.Cours.push_back({numero, c.Place, 2, false});
    }
    for (const TIndispoPlan& d : plan.Indispos)
        Exiger(CreerDisponibilite(GA_Professeur, ecole.Professeurs[d.Professeur], GD_IndisponibiliteDure,
                                  TypeDomaineHebdomadaire::Toutes(), d.Fin, d.Debut),
               "la création d'une indisponibilité");

    // A subject stays kept to once a day in a class (the rule every new subject gets) unless the hidden
    // timetable teaches it there more often; the class's parts and groups count with it.
    std::vector<std::vector<std::array<uint32_t, 8>>> starts(classesDeLaBase,
                                                            std::vector<std::array<uint32_t, 8>>(NombreMatieres));
    for (const TCoursPlan& k : plan.Cours) {
        std::vector<uint32_t> touchees;
        for (const TRes& r : k.Ressources) {
            if (const uint32_t c = classeDe(r); c != UINT32_MAX)
                touchees.push_back(c);
            else if (r.Genre == GenreRessource::Groupe)
                for (uint32_t p : plan.Groupes[r.Indice].Parties)
                    touchees.push_back(plan.Parties[p].Classe);
        }
        std::sort(touchees.begin(), touchees.end());
        touchees.erase(std::unique(touchees.begin(), touchees.end()), touchees.end());
        for (uint32_t c : touchees)
            ++starts[c][k.Matiere][k.Place / modele.Heures];
    }
    // The lycée of day maxima keeps each subject a class is taught to a day maximum of its longest lesson
    // instead; the complete school keeps no subject rule.
    std::vector<std::vector<uint32_t>> plusLongue(classesDeLaBase, std::vector<uint32_t>(NombreMatieres));
    for (const TCoursPlan& k : plan.Cours)
        for (const TRes& r : k.Ressources) {
            const uint32_t c = classeDe(r);
            if (c != UINT32_MAX)
                plusLongue[c][k.Matiere] = std::max(plusLongue[c][k.Matiere], k.Duree);
            else if (r.Genre == GenreRessource::Groupe)
                for (uint32_t p : plan.Groupes[r.Indice].Parties) {
                    uint32_t& d = plusLongue[plan.Parties[p].Classe][k.Matiere];
                    d = std::max(d, k.Duree);
                }
        }
    for (size_t c = 0; c < classesDeLaBase; ++c)
        for (uint32_t m = 0; m < NombreMatieres; ++m) {
            uint32_t plus = 0;
            for (uint32_t j = 0; j < modele.Jours; ++j)
                plus = std::max(plus, starts[c][m][j]);
            const bool garder = parametres.Sorte != SorteEcole::Complete && plus <= 1;
            if (!garder && ChercherContrainteMatiere(ecole.Classes[c], matieres[m], matieres[m],
                                                     TypeContrainteMatiere::MemeJournee)) {
                if (modele.UneFoisParJour)
                    throw std::runtime_error("école serrée : une matière deux fois le même jour");
                Exiger(SupprimerContrainteMatiereCourante(), "la suppression d'une contrainte entre matières");
            }
            if (garder && maximaDuJour && plusLongue[c][m] != 0) {
                if (ChercherContrainteMatiere(ecole.Classes[c], matieres[m], matieres[m],
                                              TypeContrainteMatiere::MemeJournee))
                    Exiger(SupprimerContrainteMatiereCourante(), "la suppression d'une contrainte entre matières");
                Exiger(DefinirContrainteMatieresClasse(ecole.Classes[c], matieres[m], matieres[m], false, true,
                                                       plusLongue[c][m], TypeContrainteMatiere::MaxHeuresJour),
                       "le maximum du jour d'une matière");
            }
        }

    ecole.CoursDedoubles = plan.Moities;
    ecole.CoursOptions = plan.Options;
    ecole.Indisponibilites = uint32_t(plan.Indispos.size());
    ecole.Parties = divisions > 0 ? uint32_t(plan.Classes.size()) : uint32_t(plan.Parties.size());
    if (parametres.Sorte == SorteEcole::Complete && parametres.DepartEnCycle)
        ecole.Depart = DepartEnCycle(plan);
    return ecole;
}

} // namespace ecoles
