/*
 * Turns the structures of one discipline into a flat list of lines that reads as a tree, and
 * totals what its teachers bring. Construire gathers structure lines from one of two sources, sums
 * them into subject lines, sums those into level lines and hands the mixed list to Trier. The tree
 * exists only through the sort order and a shared key of level, subject position and modality; no
 * line points to another. Because Trier puts visible lines first, LigneVisible can index the list
 * directly, and Basculer must sort again after it changes visibility. The teacher totals share no
 * state with the list.
 */
#include "forecast/displays/DetailBesoin.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "framework/time/OutilDuree.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace detail_besoin {

// Positions start at 1, in the order of index 3, so that 0 stays free for level lines. With the
// order 40, 12, 33, subject 12 gets position 2. One map serves a whole build, instead of an index
// search for each structure.
std::unordered_map<uint32_t, uint32_t> PositionsMatieres()
{
    std::unordered_map<uint32_t, uint32_t> positions;
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableMatiere, 3);
    for (size_t i = 0; i < ordre.size(); ++i)
        positions[ordre[i]] = uint32_t(i + 1);
    return positions;
}

// Lines with equal keys belong to the same subject line: Construire sums by this key, and Basculer
// finds the structures of a subject with it.
auto Cle(const TLigneBesoin& l) { return std::make_tuple(l.Niveau, l.PositionMatiere, l.Modalite); }

// The number of structures a class structure line stands for, kept beside the lines while they are built.
struct TStructureLue {
    TLigneBesoin Ligne;
    // Stays 1 when the lines come from slots, where each slot has its own line.
    uint32_t Nombre = 1;
};

} // namespace detail_besoin
namespace dbs = detail_besoin;

// The range is tested before the table is read at the modality less one: 3 reads entry 2, "(F)",
// while 0 or 6 never reaches the table.
std::string TexteModaliteBesoin(uint8_t modalite)
{
    static const char* textes[] = {"(S)", "(O)", "(F)", "(N)", "(X)"};
    return modalite >= 1 && modalite <= 5 ? textes[modalite - 1] : std::string();
}

// The previous list is dropped first, and new structure lines start with Visible false, so a
// rebuild closes the subjects that were expanded.
void TDetailBesoin::Construire(uint32_t discipline, uint8_t modeCalcul)
{
    FMode = modeCalcul;
    FLignes.clear();
    const auto positions = dbs::PositionsMatieres();
    auto position = [&](uint32_t matiere) {
        const auto p = positions.find(matiere);
        return p == positions.end() ? 0u : p->second;
    };
    std::vector<dbs::TStructureLue> structures;
    if (modeCalcul == ModeCalculStructurePrev::ClassesPrev) {
        PourChaqueStructureDeDiscipline(discipline, [&] {
            const uint32_t s = StructureClassePrevCourante();
            // A structure with a count of 0 or without a leaf service makes no line; returning
            // false goes on to the next one.
            const uint32_t nombre = NombreStructuresStructure(s);
            if (nombre == 0 || !StructureAUnServiceFeuille(s))
                return false;
            dbs::TStructureLue lue;
            lue.Nombre = nombre;
            TLigneBesoin& l = lue.Ligne;
            l.Niveau = NiveauStructure(s);
            l.PositionMatiere = position(MatiereStructure(s));
            l.Modalite = ModaliteDElectionStructure(s);
            // The hours cover all the structures the line stands for: 0.125 day with nombre 2
            // gives 0.25. The weighting is then applied to that product, not to a single
            // structure.
            l.HeuresEnseignees = DureeStructure(s) * nombre;
            l.HeuresPonderees = AppliquerPonderation(TypeDuree{l.HeuresEnseignees},
                                                     CoefficientPonderation(PonderationStructure(s)))
                                    .Valeur;
            l.Structure = s;
            l.EstGroupe = EffectifStructureSaisissable(s);
            structures.push_back(lue);
            return false;
        });
    } else {
        PourChaquePosteDeDisciplineEtSaStructure(
            discipline, [&](const TRelationDisciplineStructurePRV& poste, const TStructurePRV& structure) {
                dbs::TStructureLue lue;
                TLigneBesoin& l = lue.Ligne;
                l.Niveau = structure.Niveau;
                l.PositionMatiere = position(structure.Matiere);
                l.Modalite = structure.Modalite;
                // No multiplication here, unlike the other mode, because one line stands for one
                // slot.
                l.HeuresEnseignees = structure.DureeMEF;
                l.HeuresPonderees = BesoinPondereStructurePRV(structure);
                // Holds the slot, not a structure: outside ClassesPrev mode, TexteStructure reads
                // this number back from TableRelationDisciplineStructurePRV.
                l.Structure = PosteStructurePRVCourant();
                l.EstGroupe = poste.GenreStructure != 0;
                structures.push_back(lue);
                return false;
            });
    }
    // A subject line for each level, subject and modality one of whose structures has hours taught; it sums them all.
    std::vector<TLigneBesoin> matieres;
    for (const dbs::TStructureLue& s : structures) {
        // A structure without hours opens no subject line. If no other structure of its key has
        // hours, its line stays in the list but hidden, since Basculer has no subject line to
        // start from.
        if (s.Ligne.HeuresEnseignees <= 0)
            continue;
        if (std::any_of(matieres.begin(), matieres.end(), [&](const TLigneBesoin& m) { return dbs::Cle(m) == dbs::Cle(s.Ligne); }))
            continue;
        TLigneBesoin m;
        m.Niveau = s.Ligne.Niveau;
        m.PositionMatiere = s.Ligne.PositionMatiere;
        m.Modalite = s.Ligne.Modalite;
        m.Visible = true;
        for (const dbs::TStructureLue& autre : structures) {
            if (dbs::Cle(autre.Ligne) != dbs::Cle(m))
                continue;
            m.HeuresEnseignees += autre.Ligne.HeuresEnseignees;
            m.HeuresPonderees += autre.Ligne.HeuresPonderees;
            // A class structure counts as one class, a group structure as its Nombre in
            // ClassesPrev mode: one class structure and one structure of 3 groups give 1 and 3. At
            // least one of the two numbers ends above 0, which is what EstMatiere tests.
            if (!autre.Ligne.EstGroupe)
                ++m.NombreClasses;
            else
                m.NombreGroupes += modeCalcul == ModeCalculStructurePrev::ClassesPrev ? autre.Nombre : 1;
        }
        matieres.push_back(m);
    }
    // A level line for each level with hours, summing its subjects.
    std::vector<TLigneBesoin> niveaux;
    for (const TLigneBesoin& m : matieres) {
        auto it = std::find_if(niveaux.begin(), niveaux.end(), [&](const TLigneBesoin& n) { return n.Niveau == m.Niveau; });
        if (it == niveaux.end()) {
            TLigneBesoin n;
            n.Niveau = m.Niveau;
            n.Visible = true;
            niveaux.push_back(n);
            // The iterator is taken again because push_back may move the vector's storage and make
            // the old one invalid.
            it = niveaux.end() - 1;
        }
        it->HeuresEnseignees += m.HeuresEnseignees;
        it->HeuresPonderees += m.HeuresPonderees;
    }
    for (const dbs::TStructureLue& s : structures)
        FLignes.push_back(s.Ligne);
    FLignes.insert(FLignes.end(), matieres.begin(), matieres.end());
    FLignes.insert(FLignes.end(), niveaux.begin(), niveaux.end());
    Trier();
}

// Within a level, position 0 puts the level line first. A subject line ties with its structures on
// level, position and modality; the negated counts then put the subject first, -3 against 0 for a
// structure, and a subject with groups only wins on the second count.
void TDetailBesoin::Trier()
{
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TLigneBesoin& a, const TLigneBesoin& b) {
        // The counts are widened to int64_t before the minus sign: negated as uint32_t, 1 would
        // wrap to 4294967295 and the subject would fall after its structures.
        return std::make_tuple(!a.Visible, a.Niveau, a.PositionMatiere, a.Modalite, -int64_t(a.NombreClasses),
                               -int64_t(a.NombreGroupes), a.EstGroupe, a.HeuresEnseignees, a.HeuresPonderees,
                               a.Structure) <
               std::make_tuple(!b.Visible, b.Niveau, b.PositionMatiere, b.Modalite, -int64_t(b.NombreClasses),
                               -int64_t(b.NombreGroupes), b.EstGroupe, b.HeuresEnseignees, b.HeuresPonderees,
                               b.Structure);
    });
}

size_t TDetailBesoin::NombreLignesVisibles() const
{
    return size_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneBesoin& l) { return l.Visible; }));
}

// A row below the visible count is also its index in FLignes, thanks to the sort. The pointer is
// good until the next Construire or Basculer, which rebuild or reorder the list.
const TLigneBesoin* TDetailBesoin::LigneVisible(size_t ligne) const
{
    return ligne < NombreLignesVisibles() ? &FLignes[ligne] : nullptr;
}

bool TDetailBesoin::Basculer(size_t ligneVisible)
{
    const TLigneBesoin* l = LigneVisible(ligneVisible);
    if (l == nullptr || !l->EstMatiere())
        return false;
    const auto cle = dbs::Cle(*l);
    // The subject line has the same key, so the EstStructure test keeps it from hiding itself. The
    // structures of a key start hidden and are flipped together, so they share one state. After
    // Trier, l may point at another line.
    for (TLigneBesoin& autre : FLignes)
        if (autre.EstStructure() && dbs::Cle(autre) == cle)
            autre.Visible = !autre.Visible;
    Trier();
    return true;
}

// What the line's Structure number refers to depends on FMode, so a line must be read in the mode
// it was built in.
std::string TDetailBesoin::TexteStructure(const TLigneBesoin& l) const
{
    if (l.EstNiveau())
        return {};
    if (l.EstMatiere()) {
        // With 2 classes and 3 groups, both counts appear around a slash with the short words; one
        // kind alone takes a full word, singular for 1.
        if (l.NombreClasses != 0 && l.NombreGroupes != 0)
            return std::to_string(l.NombreClasses) + " " + TraduireCle("FicDetailBesoinCl") + " / " +
                   std::to_string(l.NombreGroupes) + " " + TraduireCle("FicDetailBesoinGr");
        if (l.NombreClasses != 0)
            return std::to_string(l.NombreClasses) + " " +
                   TraduireCle(l.NombreClasses == 1 ? "FicDetailBesoinClasse" : "FicDetailBesoinClasses");
        return std::to_string(l.NombreGroupes) + " " +
               TraduireCle(l.NombreGroupes == 1 ? "FicDetailBesoinGroupe" : "FicDetailBesoinGroupes");
    }
    if (FMode == ModeCalculStructurePrev::ClassesPrev) {
        std::string noms;
        for (uint32_t c : ClassesPrevStructure(l.Structure))
            noms += (noms.empty() ? "" : ", ") + NomClassePrev(c);
        // A structure of 3 groups over classes A and B reads "3 groupes (A, B)"; a class structure
        // shows the names alone.
        if (!l.EstGroupe)
            return noms;
        return std::to_string(NombreStructuresStructure(l.Structure)) + " groupes (" + noms + ")";
    }
    const uint32_t indice = cadre::SurArticle(TableRelationDisciplineStructurePRV, l.Structure, 0u, [](void* a) {
        return static_cast<TRelationDisciplineStructurePRV*>(a)->IndiceStructure;
    });
    if (l.EstGroupe)
        return TraduireCle("FicDetailBesoinGroupe") + " " + std::to_string(indice);
    const uint32_t classe = cadre::SurArticle(TableRelationDisciplineStructurePRV, l.Structure, 0u, [](void* a) {
        return static_cast<TRelationDisciplineStructurePRV*>(a)->Classe;
    });
    // A slot without a class, or whose class has an empty name, falls back to the word for a class
    // followed by its index.
    const std::string nom = classe != 0 ? NomClasse(classe) : std::string();
    return !nom.empty() ? nom : TraduireCle("FicDetailBesoinClasse") + " " + std::to_string(indice);
}

// Gives zero totals and no teacher when the teacher table cannot be reached. prof is read as the
// current record of the walk, so its values are taken inside the routine.
TApportsDiscipline ConstruireApportsDiscipline(uint32_t discipline, bool provisoires)
{
    TApportsDiscipline a;
    void* hp = cadre::Handle(TableProfesseur);
    auto* prof = cadre::Article<TProfesseur>(TableProfesseur);
    if (hp == nullptr || prof == nullptr)
        return a;
    const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, 0);
    // The first discipline is the one with the smallest record number, whatever the index order;
    // with no discipline in the base it is 0.
    const uint32_t premiere = disciplines.empty() ? 0 : *std::min_element(disciplines.begin(), disciplines.end());
    XiPositionGuard garde(hp);
    ParcourirProfesseurs(3, [&] {
        if (NomProfesseurCourantVide() || EstProfesseurNonDesigneCourant() || prof->Nom[0] == 0)
            return false;
        const uint32_t d = prof->Discipline == 0 ? premiere : prof->Discipline;
        if (d != discipline || !(provisoires ? StatutProvisoire(prof->Statut) : StatutDefinitif(prof->Statut)))
            return false;
        a.Professeurs.push_back(XiNumeroCourant(hp));
        const double decharge = DechargeProfesseurCourant();
        a.AHE += AHEProfesseurCourant();
        a.Decharge += decharge;
        a.Service += prof->QuotiteService;
        // Negative differences count: a service of 0.5 and a discharge of 0.75 lower the total by
        // 0.25, while TexteApportProfesseur gives an empty text for that teacher.
        a.Apport += prof->QuotiteService - decharge;
        return false;
    });
    return a;
}

// Equal values pass the test and format a zero duration.
std::string TexteApportProfesseur(double service, double decharge)
{
    return service >= decharge ? TOutilDuree::DureeEnChaine(TypeDuree{service - decharge}) : std::string();
}
