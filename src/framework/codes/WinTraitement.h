#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// Identifies a data-changing command (0x80MMOOVV: module, operation, variant) or a kind of
// record (0x00MM0000).
using CodeTraitement = uint32_t;

// One row of the constant table of treatment codes.
struct TreatmentRow {
    CodeTraitement Code;
    const char* Nom;
};

// Every named code, in increasing code order.
std::span<const TreatmentRow> TableTraitements();

// Longest name an entry of the stack keeps.
constexpr size_t LongueurMaxNomTraitement = 80;

// The name of the code: exact match of the whole code, "Traitement inconnu" when the table has
// no row for it. Allocates nothing; the view stays valid for the life of the program.
std::string_view NomTraitement(CodeTraitement code);

// Process-wide stack of the names of the treatments in progress, innermost last. Its capacity grows and
// shrinks by five entries, so it changes only when the depth crosses a multiple of five. The block behind
// it stays at the largest capacity reached: the placement pushes and pops a treatment for every course
// it moves, and would otherwise allocate and free a block each time.
class TPileTraitements {
public:
    static constexpr uint32_t Pas = 5;

    uint32_t Nombre() const { return FNombre; }
    uint32_t Capacite() const { return FCapacite; }
    // The name of entry i (0 is the outermost); i < Nombre().
    std::string_view Nom(uint32_t i) const;

    // Pushes the name, cut to 80 bytes; returns the new depth. When the storage cannot grow,
    // std::bad_alloc leaves the stack as it was.
    uint32_t Empiler(std::string_view nom);
    // Removes the top entry; nothing on an empty stack.
    void Depiler();

private:
#pragma pack(push, 1)
    struct Entree {
        uint8_t Longueur;
        char Texte[LongueurMaxNomTraitement];
    };
#pragma pack(pop)
    static_assert(sizeof(Entree) == 81);

    void Redimensionner(uint32_t capacite);

    uint32_t FNombre = 0;
    uint32_t FCapacite = 0;
    uint32_t FTailleBloc = 0; // entries of FEntrees, at least FCapacite
    std::unique_ptr<Entree[]> FEntrees;
};

TPileTraitements& PileDesTraitements();

// Pushes the name of the code; returns the new depth.
uint32_t EmpilerTraitement(CodeTraitement code);
// Pushes the name, cut to 80 bytes; returns the new depth.
uint32_t EmpilerNomTraitement(std::string_view nom);
// Removes the innermost treatment; nothing on an empty stack.
void DepilerTraitement();

// Keeps a treatment pushed for its own lifetime. On leaving, even by an exception, the stack goes
// back to the depth it had before the push, so nothing pushed inside can stay behind either.
class TreatmentScope {
public:
    explicit TreatmentScope(CodeTraitement code) : FProfondeur(EmpilerTraitement(code)) {}
    ~TreatmentScope();
    TreatmentScope(const TreatmentScope&) = delete;
    TreatmentScope& operator=(const TreatmentScope&) = delete;

private:
    uint32_t FProfondeur;
};
