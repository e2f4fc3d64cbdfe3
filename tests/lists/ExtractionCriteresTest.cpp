/*
 * Checks how TExtractionRencontre decides which meetings of one session carry the extracted flag.
 * The extraction walks a source with Premiere and Suivante, tests each meeting against its
 * criteria, and writes the result back through FixerExtraite. An in-memory source plays that part
 * here, so the tests compare the flags left in its five meetings. Its cursor ties the calls
 * together: a flag is written, or a guardian looked up, for the meeting last read.
 */
#include "lists/ExtractionCriteres.h"

#include <gtest/gtest.h>

#include <vector>

namespace extraction_criteres_test {

// Stands for the meetings' records and setter (the meetings are not built yet). The setter refuses to
// extract a meeting whose teacher's or guardians' wish is 3, or whose two wishes are both 0, as theirs does.
class RencontresFactices : public TSourceRencontres {
public:
    // The guardians stay beside the record because the extraction never receives them: it has to
    // ask ResponsableDeLaRencontre.
    struct Rencontre {
        TRencontreExtraite R;
        std::vector<uint32_t> Responsables;
    };
    std::vector<Rencontre> Rencontres;
    size_t Courante = 0;
    uint32_t Salle = 0;
    // Counts successful reads only, so a full walk over five meetings adds 5, not 6.
    int32_t Lus = 0;

    bool Premiere(TRencontreExtraite& r) override
    {
        Courante = 0;
        return Lire(r);
    }
    bool Suivante(TRencontreExtraite& r) override
    {
        ++Courante;
        return Lire(r);
    }
    bool FixerExtraite(bool extraite) override
    {
        // Changes the stored meeting, not the copy handed out by Lire. The cursor must be on a
        // meeting: after a walk has ended it points past the last one.
        TRencontreExtraite& r = Rencontres[Courante].R;
        // Only setting the flag can be refused; clearing it succeeds whatever the wishes.
        if (extraite && (r.VoeuProfesseur == 3 || r.VoeuEleve == 3 || (r.VoeuProfesseur == 0 && r.VoeuEleve == 0)))
            return false;
        r.EstExtrait = extraite;
        return true;
    }
    bool ResponsableDeLaRencontre(uint32_t responsable) override
    {
        const auto& l = Rencontres[Courante].Responsables;
        return std::find(l.begin(), l.end(), responsable) != l.end();
    }
    // Gives every teacher the same room, whatever the arguments, so a room criterion passes for
    // the whole set or for none of it.
    uint32_t SalleDuProfesseur(uint32_t, uint32_t) override { return Salle; }

private:
    bool Lire(TRencontreExtraite& r)
    {
        if (Courante >= Rencontres.size())
            return false;
        ++Lus;
        r = Rencontres[Courante].R;
        return true;
    }
};

TRencontreExtraite Rencontre(uint32_t session, uint32_t prof, uint32_t matiere, uint32_t place, uint32_t duree,
                             uint8_t etat = 1, bool extraite = false)
{
    TRencontreExtraite r;
    r.Session = session;
    r.Professeur = prof;
    r.Matiere = matiere;
    r.Eleve = 100 + prof;
    r.Place = place;
    r.Duree = duree;
    r.Etat = etat;
    // Wishes 1 and 2 are neither 3 nor both 0, so a meeting made here can be extracted unless a
    // test changes them.
    r.VoeuProfesseur = 1;
    r.VoeuEleve = 2;
    r.EstExtrait = extraite;
    return r;
}

class ExtractionCriteresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.Rencontres = {
            {Rencontre(1, 10, 50, 0, 2), {}},        // 0
            {Rencontre(1, 11, 51, 4, 1), {7}},       // 1
            {Rencontre(2, 10, 50, 0, 2, 1, true), {}}, // 2: another session
            {Rencontre(1, 12, 52, 1439, 3, 9), {}},  // 3: state 9, at the grid's end
            {Rencontre(1, 13, 50, 20, 0), {}},       // 4: no duration
        };
    }
    std::vector<bool> Extraites() const
    {
        std::vector<bool> e;
        for (const auto& r : source.Rencontres)
            e.push_back(r.R.EstExtrait);
        return e;
    }
    RencontresFactices source;
};

TEST_F(ExtractionCriteresTest, CriteresNommesEtModes)
{
    // The extraction covers session 1. Meeting 2 belongs to session 2, which is why its flag stays
    // true in each expectation below.
    TExtractionRencontre e(source, 1);
    // An unknown name is ignored.
    e.ActiverCritere("Inconnu", true);
    e.ValeurCritere("Inconnu", 3);
    EXPECT_EQ(e.Critere("Inconnu"), nullptr);
    EXPECT_FALSE(e.AjouterCritere("Duree", nullptr));
    e.ActiverDuree(true);
    e.ValeurDuree(2);
    e.SetMode(0);
    e.Executer();
    // The duration has to be equal, not just long enough: only meeting 0 lasts 2, and meeting 3
    // with 3 fails.
    EXPECT_EQ(Extraites(), (std::vector<bool>{true, false, true, false, false}));
    // Mode 1: only those not extracted are looked at; mode 2 takes out the extracted ones that pass.
    e.ValeurDuree(1);
    e.SetMode(1);
    e.Executer();
    // Meeting 1 lasts 1 and comes in. Meeting 0 would now fail, but it is already extracted, so
    // mode 1 leaves it alone.
    EXPECT_EQ(Extraites(), (std::vector<bool>{true, true, true, false, false}));
    e.SetMode(2);
    e.Executer();
    EXPECT_EQ(Extraites(), (std::vector<bool>{true, false, true, false, false}));
    // Mode 0 limited to the extracted ones.
    e.ActiverDuree(false);
    e.ActiverDesiderataProfesseur(true);
    e.ValeurDesiderataProfesseur(3); // wish 2: fails
    e.SetMode(0);
    e.SetLimiterAuxExtraits(true);
    e.Executer();
    // Meeting 0 is the only extracted one of session 1; it fails the wish and goes out. The others
    // are not looked at.
    EXPECT_EQ(Extraites(), (std::vector<bool>{false, false, true, false, false}));
    // One read per meeting and run.
    source.Lus = 0;
    e.Executer();
    // The count includes the meeting of the other session and those the limit skips: they are read
    // once, then passed over.
    EXPECT_EQ(source.Lus, 5);
}

TEST_F(ExtractionCriteresTest, TableDesCas)
{
    struct Cas {
        const char* Nom;
        std::vector<TChoixRencontre> Choix;
        bool Toutes = true;
        bool Etats = false;
        std::vector<uint32_t> Places;
        std::vector<bool> Attendu;
    };
    using G = std::vector<TChoixRencontre>;
    // Each choice is a kind and a number: 0 subject, 1 teacher, 3 guardian, 4 room. Two subjects
    // are alternatives, so 51 and 52 let meetings 1 and 3 pass. With teacher 10 and subject 52,
    // meeting 0 passes on its teacher although its subject is 50. For places, meeting 0 covers 0
    // and 1, so cell 1 catches it; meeting 4 has no duration and covers nothing, not even its own
    // place 20.
    const Cas cas[] = {
        {"aucune ressource, toutes", {}, true, false, {}, {true, true, true, true, true}},
        {"aucune ressource, au moins une", {}, false, false, {}, {true, true, true, true, true}},
        {"toutes, matières seules", G{{0, 51}, {0, 52}}, true, false, {}, {false, true, true, true, false}},
        {"toutes, un professeur et une matière", G{{1, 10}, {0, 52}}, true, false, {}, {true, false, true, false, false}},
        {"au moins une, responsable", G{{3, 7}}, false, false, {}, {false, true, true, false, false}},
        {"au moins une, salle", G{{4, 3}}, false, false, {}, {true, true, true, true, true}},
        {"une entrée sans ressource", G{{1, 0}}, false, false, {}, {false, false, true, false, false}},
        {"états 0 à 7", {}, true, true, {}, {true, true, true, false, true}},
        {"places", {}, true, false, {1, 1439}, {true, false, true, true, false}},
        {"place d'une rencontre sans durée", {}, true, false, {20}, {false, false, true, false, false}},
    };
    for (const Cas& c : cas) {
        // Run again for each case, because the previous one has left its flags in the source.
        SetUp();
        for (auto& r : source.Rencontres)
            r.R.VoeuProfesseur = 1;
        source.Salle = 3;
        TExtractionRencontre e(source, 1);
        e.Choix() = c.Choix;
        e.SetToutesLesRessources(c.Toutes);
        e.SetAvecCritereEtats(c.Etats);
        // The mask has bits for states 0 to 7, so state 9 fails. It counts only when the state
        // criterion is on: elsewhere meeting 3 can pass.
        e.SetEtats(0xFF);
        for (uint32_t p : c.Places)
            e.Grille()[p] = PlaceRencontreChoisie;
        e.SetMode(0);
        e.Executer();
        EXPECT_EQ(Extraites(), c.Attendu) << c.Nom;
    }
}

TEST_F(ExtractionCriteresTest, VoeuTroisJamaisExtrait)
{
    source.Rencontres[0].R.VoeuProfesseur = 3;
    source.Rencontres[1].R.VoeuProfesseur = 0;
    source.Rencontres[1].R.VoeuEleve = 0;
    // Both modes that can set the flag are tried, so neither gets round the refusal of the source.
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        TExtractionRencontre e(source, 1);
        e.SetMode(mode);
        e.Executer();
        EXPECT_FALSE(source.Rencontres[0].R.EstExtrait);
        EXPECT_FALSE(source.Rencontres[1].R.EstExtrait);
        // A refusal does not end the walk: meeting 4, read after the two refused ones, is still
        // extracted.
        EXPECT_TRUE(source.Rencontres[4].R.EstExtrait);
    }
}

} // namespace extraction_criteres_test
