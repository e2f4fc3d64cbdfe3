#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ChampsStandard.h"

// ---- the structures of a cell: classes, parts of classes and groups

class TStructure {
public:
    virtual ~TStructure() = default;
    std::string Nom;
};

class TClasseStructure : public TStructure {};

class TPartieStructure : public TStructure {
public:
    std::string Classe;
    std::string Partition;
};

class TGroupeStructure : public TStructure {
public:
    // Classes and parts only: a group holds no group.
    std::vector<std::unique_ptr<TStructure>> Membres;
};

// What a cell of structures may hold (a bit set).
namespace FormesStructures {
constexpr uint8_t Groupes = 2;
constexpr uint8_t Classes = 4;
constexpr uint8_t Parties = 8;
} // namespace FormesStructures

class EExceptionImportExportStructure : public EExceptionImportStatut {
public:
    EExceptionImportExportStructure(uint8_t statut, std::string message, uint8_t formesAcceptees)
        : EExceptionImportStatut(statut, std::move(message)), FormesAcceptees(formesAcceptees)
    {
    }
    uint8_t FormesAcceptees;
};

class EExceptionImportExportAlternance : public EExceptionImportStatut {
public:
    explicit EExceptionImportExportAlternance(std::string message) : EExceptionImportStatut(1, std::move(message)) {}
};

class EExceptionImportExportPonderation : public EExceptionImportStatut {
public:
    explicit EExceptionImportExportPonderation(std::string message) : EExceptionImportStatut(1, std::move(message)) {}
};

class EExceptionImportExportHeureCours : public EExceptionImportStatut {
public:
    explicit EExceptionImportExportHeureCours(std::string message) : EExceptionImportStatut(1, std::move(message)) {}
};

// The classes, parts ("<6B><LV2>ALL") and groups ("G1{6C+6D}") of a course or class line. The cell comes from
// outside: it is refused (status 4, naming it) when longer than `LongueurMaxCellule` characters, when it holds
// more than `NombreMaxStructures` items, or when a brace or a chevron does not close or sits inside another.
class TChampStructures : public TChampStdString {
public:
    static constexpr size_t LongueurMaxCellule = 4096;
    static constexpr size_t NombreMaxStructures = 1000;
    static constexpr size_t LongueurMaxNom = 16;
    static constexpr size_t LongueurMaxPartition = 12;

    TChampStructures(std::string nom, std::string libelle, std::string titre, bool obligatoire);

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;
    int32_t NombreStructures() const { return static_cast<int32_t>(Structures.size()); }
    const TStructure* Structure(int32_t index) const { return Structures.at(static_cast<size_t>(index)).get(); }

    char Separateur = '+';
    uint8_t FormesAcceptees = FormesStructures::Classes | FormesStructures::Parties;
    bool UneSeule = false;
    std::vector<std::unique_ptr<TStructure>> Structures;
};

// A text read without its spaces and never empty.
class TChampTexteSansEspaces : public TChampStdString {
public:
    TChampTexteSansEspaces(std::string nom, std::string libelle, std::string titre, bool obligatoire);
};

// An alternation: "Q1(26/52)", "Q1", "2" (two weeks), "H" (every week of the year).
class TChampAlternance : public TChampTexteSansEspaces {
public:
    using TChampTexteSansEspaces::TChampTexteSansEspaces;

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;

    std::string Code;
    int32_t NombreSemaines = 0;
};

// A weighting: "3/2", "1,5"; both terms made positive.
class TChampPonderation : public TChampTexteSansEspaces {
public:
    using TChampTexteSansEspaces::TChampTexteSansEspaces;

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;

    double Numerateur = 1;
    double Denominateur = 1;
};

// A worked day by its long name, giving the first place of that day; the list is built when the field is made.
class TChampJourOuvres : public TChampEnumString {
public:
    TChampJourOuvres(std::string nom, std::string libelle, std::string titre, bool obligatoire);

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;

    int32_t Decalage = 0;
};

// A start hour, giving the slot of the day that starts within half a time step of it.
class TChampHeureCours : public TChampStringDuree {
public:
    TChampHeureCours(std::string nom, std::string libelle, std::string titre, bool obligatoire);

    void Importer(std::string_view texte, bool corriger) override;
    void Vider() override;

    int32_t Creneau = 0;
};

// The place of no course: the number of places of the base's week.
int32_t PlaceNonPlacee();
