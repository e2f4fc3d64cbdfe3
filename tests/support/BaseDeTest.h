#pragma once

#include "datafile/NetBase.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TFichier;

namespace vok::test {

// Makes a slot the current base while it lives, starting it as a slot never used: no base, its settings
// and holidays from their defaults, the tables declared in the program's version. At the end the slot is
// freed again and the current number and version put back to what they were, even if the test changed them.
class GardeEmplacementBase {
public:
    explicit GardeEmplacementBase(int32_t slot = 0);
    ~GardeEmplacementBase();
    GardeEmplacementBase(const GardeEmplacementBase&) = delete;
    GardeEmplacementBase& operator=(const GardeEmplacementBase&) = delete;

    const int32_t Slot;

private:
    int32_t FPrecedent;
    TypeVersion FVersionPrecedente; // the current base's version goes with the slot
};

// The slot's base counts as loaded while it lives, as once the program has opened it; then as it was before.
class BaseMarqueeChargee {
public:
    explicit BaseMarqueeChargee(int32_t slot = 0);
    ~BaseMarqueeChargee();
    BaseMarqueeChargee(const BaseMarqueeChargee&) = delete;
    BaseMarqueeChargee& operator=(const BaseMarqueeChargee&) = delete;

private:
    int32_t FSlot;
    bool FAvant;
};

// The slot's file entry (folder, file name, modified flag) is put back at the end as it was.
class EntreeFichierGardee {
public:
    explicit EntreeFichierGardee(int32_t slot = 0);
    ~EntreeFichierGardee();
    EntreeFichierGardee(const EntreeFichierGardee&) = delete;
    EntreeFichierGardee& operator=(const EntreeFichierGardee&) = delete;

    TFichier& Entree;

private:
    std::string FRepertoire, FNom;
    bool FModifie;
};

// Frees a slot's base (tables first) and starts its settings, holidays, converted version, header, loading
// error and old-format counts over.
void LibererEmplacementBase(int32_t slot);

#pragma pack(push, 1)
struct FicheDeTest {
    uint32_t Ident;
    char Nom[8];
    uint32_t Position; // in memory only: where the record was written last
};
#pragma pack(pop)
constexpr uint32_t TailleDisqueFicheDeTest = 12; // Ident and Nom

// A table of plain records keyed on their identifier (index 1), as table units declare theirs: a handle,
// a one-record buffer, records read and written byte for byte.
class TableDeTest {
public:
    explicit TableDeTest(std::string nom) : Nom(std::move(nom)) {}
    ~TableDeTest();
    TableDeTest(const TableDeTest&) = delete;
    TableDeTest& operator=(const TableDeTest&) = delete;

    TNetXi* Declarer(TNetBase& base);
    // Adds a record; its name is the identifier's digits when none is given.
    void Ajouter(uint32_t ident, std::string_view nom = {});
    std::vector<uint32_t> Idents(); // in identifier order
    bool Chercher(uint32_t ident);  // makes it the current record

    const std::string Nom;
    FicheDeTest* h = nullptr;
    uint8_t Tampon[TailleDisqueFicheDeTest] = {};
    std::vector<uint32_t> IdentsLus; // in reading order
};

// A base built in memory in a slot from a short description: each table by name with the identifiers
// of its records, e.g. {{"ELEVE", {1, 2}}, {"PROFESSEUR", {5}}}. The base is the one the program makes
// for a slot (its header and settings block); the slot is freed at the end. The current number is left
// as it was.
class BaseDeTest {
public:
    struct DescriptionTable {
        std::string Nom;
        std::vector<uint32_t> Idents;
    };
    BaseDeTest(int32_t slot, std::initializer_list<DescriptionTable> description);
    ~BaseDeTest();
    BaseDeTest(const BaseDeTest&) = delete;
    BaseDeTest& operator=(const BaseDeTest&) = delete;

    const int32_t Slot;
    TNetBase& Base() const { return *FBase; }
    TableDeTest& Table(std::string_view nom);
    std::vector<uint32_t> Idents(std::string_view nom) { return Table(nom).Idents(); }

private:
    TNetBase* FBase = nullptr;
    std::vector<std::unique_ptr<TableDeTest>> FTables;
};

} // namespace vok::test
