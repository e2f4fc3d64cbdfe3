#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/DBase.h"
#include "exchange/ImportExport.h"

class IPatience;
class TStream;

// Lines of a stream, each ended by CR LF, a lone LF or a lone CR (a UTF-8 byte order mark at the start is
// skipped), read buffer by buffer so that a large file is never loaded whole. The stream belongs to the caller.
class TTextStreamReader : public TObject {
public:
    static constexpr int32_t TailleTamponStandard = 1024;

    explicit TTextStreamReader(TStream* flux, int32_t tailleTampon = TailleTamponStandard);

    void Reinitialiser();
    // The next line; false when it was longer than the cap: it is then cut there and its rest dropped.
    bool LireLigne(std::string& ligne, size_t longueurMax = SIZE_MAX);
    bool FinAtteinte() const;
    // Appends the text, after CR LF when the stream is not empty.
    void EcrireLigne(std::string_view texte);
    int64_t Taille() const;
    // An approximate position, for progress bars.
    int64_t Position() const;
    // The rest of the stream, CR, LF and CR LF each ending a line.
    void ChargerLignes(std::vector<std::string>& lignes);
    // The lines of the whole stream, counted the same way; the stream is left at its end.
    int32_t NombreDeLignes();

    const int32_t TailleTampon;

private:
    TStream* FFlux;
    std::string FTampon;
    // Of the next character, from 1; 0 once the stream is exhausted.
    size_t FPosition = 0;
    int64_t FNombreTampons = 0;
    bool FTamponFinal = false;
};

// The values of a line: only the separator separates; a value opening with a double quote runs to its closing
// quote (two inside standing for one) and what follows it up to the separator is a value of its own. An
// empty line has no value. At most `nombreMax` values are kept; `complet` says whether the line had more, and
// `nonFermee` the index of the first value whose quote never closes (SIZE_MAX for none).
std::vector<std::string> DecouperValeurs(std::string_view ligne, char separateur, size_t nombreMax = SIZE_MAX,
                                         bool* complet = nullptr, size_t* nonFermee = nullptr);
// The values joined by the separator; a value holding a double quote or the separator is quoted.
std::string JoindreValeurs(const std::vector<std::string>& valeurs, char separateur);
// The characters of a UTF-8 text.
size_t NombreDeCaracteres(std::string_view texte);
// Cut or padded with spaces on the right to `largeur` characters.
std::string AjusterLargeur(std::string_view texte, int32_t largeur);

// The delimited text source of the column imports: the reader of a file from outside, so a line longer than
// `LongueurMaxLigne` bytes or with more than `NombreMaxValeurs` values is refused, and so is a line in no known
// encoding (UTF-8, else Windows-1252), with a quote left open or with a NUL byte in a value, each naming the
// line (and the column).
class TSourceImportTxt : public TSourceImport {
public:
    static constexpr size_t LongueurMaxLigne = size_t(1) << 20;
    static constexpr size_t NombreMaxValeurs = 1000;

    // The name is the one the refusals show; by default the file stream's.
    TSourceImportTxt(TStream& flux, int32_t lignesAIgnorer, char separateur, std::string nomFichier = {});

    void Commencer() override;
    bool ResteDesLignes() override;
    void LireLigne(TCorrespondanceImport& correspondance) override;
    bool LigneVide() const override { return FLigneVide; }
    std::string SituerLigne() const override;
    // One column "1", "2"… without field per value of the first line after the skipped ones; the mapping is
    // created when there is none.
    void ColonnesDePremiereLigne(std::unique_ptr<TCorrespondanceImport>& correspondance);
    std::vector<std::string> DecouperLigne();
    std::string NomColonne(int32_t index) const;
    int32_t NombreColonnes() const { return static_cast<int32_t>(FNomsColonnes.size()); }
    int32_t NombreDeLignes() { return FLecteur.NombreDeLignes(); }

    char Separateur;
    int32_t LignesAIgnorer;
    // -1: no limit.
    int32_t NombreMaxLignes = -1;
    IPatience* Progression = nullptr;
    std::string NomFichier;

private:
    void IgnorerLignes();

    TTextStreamReader FLecteur;
    std::vector<std::string> FNomsColonnes;
    int32_t FLignesLues = 0;
    bool FLigneVide = false;
    // Lines of the stream read since its start, for the messages.
    int32_t FNumeroLigne = 0;
};

// Delimited text, with an optional line of titles.
class TSourceExportTxt : public TSourceExport {
public:
    TSourceExportTxt(TStream& flux, char separateur);

    void Commencer(TCorrespondanceExport& correspondance) override;
    void EcrireLigne(TCorrespondanceExport& correspondance) override;
    virtual std::string TitreColonne(const std::string& nom) = 0;

    char Separateur;
    bool AvecTitres = false;

private:
    TTextStreamReader FLecteur;
};

// A target whose columns have a width as well as a title.
class TSourceExportLargeurs : public TSourceExport {
public:
    virtual int32_t LargeurColonne(const std::string& nom) = 0;
    virtual std::string TitreColonne(const std::string& nom) = 0;
    // One line per column some of whose values did not hold in its width, in the order they came.
    std::vector<std::string> Coupures() const;

protected:
    void NoterCoupure(const std::string& colonne, const std::string& valeur, int32_t largeur);
    void OublierCoupures() { FCoupures.clear(); }

private:
    struct TCoupure {
        std::string Colonne;
        std::string Premiere;
        int32_t Largeur = 0;
        int32_t Nombre = 0;
    };
    std::vector<TCoupure> FCoupures;
};

// Each value cut or padded to its column's width, no separator.
class TSourceExportTxtColonnesFixes : public TSourceExportLargeurs {
public:
    explicit TSourceExportTxtColonnesFixes(TStream& flux);

    void Commencer(TCorrespondanceExport& correspondance) override;
    void EcrireLigne(TCorrespondanceExport& correspondance) override;

    bool AvecTitres = false;

private:
    TTextStreamReader FLecteur;
};

// A DBase file written into the stream: one character field per column, named by its title in 10 characters.
class TSourceExportDBase : public TSourceExportLargeurs {
public:
    explicit TSourceExportDBase(TStream& flux);

    void Commencer(TCorrespondanceExport& correspondance) override;
    void EcrireLigne(TCorrespondanceExport& correspondance) override;
    void Terminer() override;

    // One message per column whose cut title was taken by an earlier one and so was renamed.
    std::vector<std::string> Renommages;

private:
    TStream& FFlux;
    TFichierDBase FFichier;
    // The field of each column of the mapping, in order.
    std::vector<std::string> FNomsChamps;
};
