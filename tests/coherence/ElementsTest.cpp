// The checker's element tree: lists by kind, walks over lists with holes, and the numberings.

#include <gtest/gtest.h>

#include "coherence/Elements.h"
#include "coherence/TypesVerification.h"

#include <vector>

namespace test_elements_verif {

// A container keeping one pool of kind 2 and one plain list of kind 3.
class Conteneur : public TVConteneur {
public:
    // Kinds 2 and 3 are the two that have a list here. Any other kind gives nullptr, which is how
    // the tests reach the "no list" paths with kinds 5 and 9.
    TVListe* ListeDuGenre(uint8_t genre) override
    {
        if (genre == 2)
            return &Pool;
        return genre == 3 ? &Liste : nullptr;
    }
    TVPool Pool;
    TVListe Liste;
};

struct Compte : TVElementDe {
    // Counts itself at construction and uncounts itself in the overridden destructor, so a
    // deletion made by the pool through a base pointer shows in the counter. The counter must
    // outlive the element.
    Compte(TVConteneur* c, uint8_t genre, int* vivants) : TVElementDe(c, genre), Vivants(vivants) { ++*Vivants; }
    ~Compte() override { --*Vivants; }
    int* Vivants;
};

TEST(ElementsVerificateur, RegistrationGivesThePositionInTheOwnersListOfTheKind)
{
    // Declared outside the inner block so that it can still be read once the container is gone.
    int vivants = 0;
    {
        Conteneur c;
        // No delete anywhere in the test: registering in the list of kind 2 hands the element over
        // to the pool.
        auto* a = new Compte(&c, 2, &vivants);
        auto* b = new Compte(&c, 2, &vivants);
        EXPECT_EQ(a->Indice, 0);
        EXPECT_EQ(b->Indice, 1);
        EXPECT_EQ(b->Proprietaire, &c);
        // No list of kind 5: not registered, the element stays its creator's.
        Compte libre(&c, 5, &vivants);
        EXPECT_EQ(libre.Indice, -1);
        EXPECT_EQ(c.AjouterElement(5, &libre), -1);
        // A plain list does not own: the element is freed by whoever made it.
        Compte vu(&c, 3, &vivants);
        EXPECT_EQ(vu.Indice, 0);
        c.ViderListe(3);
        // The four are a, b, libre and vu: emptying the plain list freed nothing.
        EXPECT_EQ(vivants, 4);
        c.ViderListe(2);
        // The pool deleted a and b; the two left are the local variables libre and vu.
        EXPECT_EQ(vivants, 2);
        // Left in the pool on purpose, so that the container's destruction has an element to free.
        // The locals vu and libre are destroyed before c, being declared after it.
        new Compte(&c, 2, &vivants);
    }
    EXPECT_EQ(vivants, 0) << "the pool frees what it still holds";
}

TEST(ElementsVerificateur, ElementSuivantSkipsEmptyEntriesAndEndsAtMinusOne)
{
    Conteneur c;
    TVElementDe a(nullptr, 3), b(nullptr, 3);
    // Filled by hand, without registration, to place holes at the start, in the middle and at the
    // end: a sits at 1, b at 4.
    c.Liste.Elements = {nullptr, &a, nullptr, nullptr, &b, nullptr};
    std::vector<TVElementDe*> vus;
    // -1 stands before the first entry. The end of the walk puts the cursor back to -1, so the
    // same variable can start another walk.
    int32_t curseur = -1;
    TVElementDe* e = nullptr;
    std::vector<int32_t> positions;
    while (c.ElementSuivant(3, curseur, e)) {
        vus.push_back(e);
        positions.push_back(curseur);
    }
    EXPECT_EQ(vus, (std::vector<TVElementDe*>{&a, &b}));
    EXPECT_EQ(positions, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(curseur, -1);
    EXPECT_EQ(e, nullptr);

    // From below -1, or on a kind without list: at once at the end.
    curseur = -5;
    // Set to a non-null pointer first, so that the null expected below proves the call clears it.
    e = &a;
    EXPECT_FALSE(c.ElementSuivant(3, curseur, e));
    EXPECT_EQ(curseur, -1);
    EXPECT_EQ(e, nullptr);
    curseur = 0;
    EXPECT_FALSE(c.ElementSuivant(9, curseur, e));
    EXPECT_EQ(curseur, -1);
}

TEST(ElementsVerificateur, ElementDuGenreGivesThePositionOrTheLast)
{
    Conteneur c;
    // -1 asks for the last element; an empty list has none and gives null.
    EXPECT_EQ(c.ElementDuGenre(3, -1), nullptr);
    EXPECT_EQ(c.ElementDuGenre(9, 0), nullptr);
    TVElementDe a(nullptr, 3), b(nullptr, 3), d(nullptr, 3);
    c.Liste.Elements = {&a, &b, &d};
    EXPECT_EQ(c.ElementDuGenre(3, -1), &d);
    EXPECT_EQ(c.ElementDuGenre(3, 1), &b);
    // Position 3 is one past the end of a list of three: null, no access outside the list.
    EXPECT_EQ(c.ElementDuGenre(3, 3), nullptr);
}

TEST(ElementsVerificateur, OwnerOfTheOwnerAndTheBaseOrder)
{
    Conteneur racine;
    // Both an element and an owner: it has one list for whatever kind is asked, which allows the
    // chain racine, porteur, feuille.
    struct Porteur : TVElementDe {
        using TVElementDe::TVElementDe;
        TVListe* ListeDuGenre(uint8_t) override { return &Liste; }
        TVListe Liste;
    };
    Porteur porteur(&racine, 3);
    TVElementDe feuille(&porteur, 4);
    EXPECT_EQ(feuille.ProprietaireDuProprietaire(), &racine);
    EXPECT_EQ(porteur.ProprietaireDuProprietaire(), nullptr);

    // The larger index first.
    TVElementDe x(nullptr, 1), y(nullptr, 1);
    // The indices are set by hand, as elements without an owner get none. 4 against 2 gives -1, so
    // an ascending sort puts x before y.
    x.Indice = 4;
    y.Indice = 2;
    EXPECT_EQ(x.Comparer(y, nullptr, 0), -1);
    EXPECT_EQ(y.Comparer(x, nullptr, 0), 1);
    EXPECT_EQ(x.Comparer(x, nullptr, 0), 0);
    uint32_t limite = 7;
    bool actif = true;
    // The base accepts the request but turns actif off: true here does not mean that a limit
    // applies.
    EXPECT_TRUE(x.LireLimite(33, 0, limite, actif));
    EXPECT_FALSE(actif);
}

TEST(ElementsVerificateur, ComparisonHelpers)
{
    EXPECT_EQ(ComparerDecroissant(5, 3), -1);
    EXPECT_EQ(ComparerDecroissant(3, 5), 1);
    EXPECT_EQ(ComparerDecroissant(0xFFFFFFFFu, 1), -1) << "unsigned: -1 is the largest";
    // The signed variant sees -1 as smaller than 1 and ranks it after; the unsigned one above
    // would rank the same bits first.
    EXPECT_EQ(ComparerDecroissantSigne(-1, 1), 1);
    EXPECT_EQ(ComparerParite(2, 3), -1) << "even days first";
    EXPECT_EQ(ComparerParite(5, 4), 1);
    EXPECT_EQ(ComparerParite(1, 3), 0);
}

TEST(ElementsVerificateur, NumberingsSideBySide)
{
    using D = TypeDiagnostics;
    struct Cas {
        D types;
        uint8_t genre;
    };
    const Cas cas[] = {
        {D{}, GenreIndispo::Aucune},
        {D{DiagIndisponibiliteCours}, GenreIndispo::CoursSeul},
        {D{DiagIndisponibiliteDureRessource}, GenreIndispo::RessourceSeule},
        {D{DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource, DiagOccupe, DiagRecreation}, GenreIndispo::LesDeux},
        {D{DiagIndisponibiliteSoupleCours, DiagOccupe}, GenreIndispo::Aucune},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(GenreIndisponibilite(c.types), c.genre) << c.types.Mot();
    // The two numberings swap 1 and 2: the course is 1 here and 2 in IndiceIndispo, so a value of
    // one cannot index the other.
    EXPECT_EQ(GenreIndispo::CoursSeul, 1);
    EXPECT_EQ(GenreIndispo::RessourceSeule, 2);
    EXPECT_EQ(IndiceIndispo::Ressource, 1) << "the zones number the resource first";
    EXPECT_EQ(IndiceIndispo::Cours, 2);

    // Bit t stands for kind t: bits 7 to 11 make 0xF80, bits 26 and 27 make 0x0C000000.
    EXPECT_EQ(SousTypesVerification.Mot(), 0x0C000F80u);
    for (int32_t t : {7, 8, 9, 10, 11, 26, 27})
        EXPECT_TRUE(SousTypesVerification.Contient(t)) << t;
    // A half-day is numbered twice the day, plus one for the afternoon: day 3 gives 6 and 7. Seven
    // days take 0 to 13, so the two counters at 14 and 15 and the "none" value 16 collide with no
    // half-day.
    EXPECT_EQ(NumeroZone::Matin(3), 6u);
    EXPECT_EQ(NumeroZone::ApresMidi(3), 7u);
    EXPECT_EQ(NumeroZone::Soeur(7), 6u);
    EXPECT_EQ(NumeroZone::Aucune, 16u);
    EXPECT_EQ(NumeroZone::CompteurMatins, 14u);
    EXPECT_EQ(NumeroZone::CompteurApresMidis, 15u);
    EXPECT_EQ(GenreVerif::Cours, 1);
    EXPECT_EQ(GenreElement::DomaineCours, 13);
    EXPECT_EQ(ModeVerification::ClassesParMatiere, 5);
    EXPECT_EQ(ClasseFrequence::QuinzaineLibre, 3);
}

} // namespace test_elements_verif
