#pragma once

// The columns of the meetings grids, without windows: the minutes of one column (one hour of the session in the
// hour layout, the whole session in the planning layout), the meetings that occupy each of its rows, and the
// blocks cut from them, a block being a run of rows linked by shared meetings. A column follows one resource (a
// teacher, or one or two guardians); it is built once from the resource's meetings of the session and then
// followed meeting by meeting, each change rebuilding only the blocks the meeting touches.

#include <cstdint>
#include <vector>

// The two layouts of a meetings grid: one column an hour of the session (the meetings grid window), or one column a
// teacher over the whole session (the meetings planning).
enum class TDispositionRencontres : uint8_t { Heures, Planning };

// The minute of the day as a row counted in the grid (from the full hour holding the session's start in the hour
// layout, from the session's start in the planning layout), and back; a minute outside the session gives 1440.
int32_t MinuteRelativeRencontre(TDispositionRencontres disposition, int32_t absolue, int32_t debutSession,
                                int32_t dureeSession);
int32_t MinuteAbsolueRencontre(TDispositionRencontres disposition, int32_t relative, int32_t debutSession);

// The row of a block at which its first text line is drawn: centred when the block has more rows than lines.
int32_t PremiereLigneTextesRencontre(int32_t lignes, int32_t duree);

// A block of a column: its first row (a relative minute) and its rows, and its meetings, sorted.
struct TBlocColonneRencontres {
    int32_t Debut = 0;
    int32_t Hauteur = 0;
    std::vector<uint32_t> Rencontres;
    friend bool operator==(const TBlocColonneRencontres&, const TBlocColonneRencontres&) = default;
};

// Which blocks a change replaced: from position Premier, Retires blocks went and Ajoutes new ones stand there.
struct TChangementBlocs {
    size_t Premier = 0;
    size_t Retires = 0;
    size_t Ajoutes = 0;
    bool Vide() const { return Retires == 0 && Ajoutes == 0; }
};

// A meeting as a column enters it: its place (1440 when not placed) and its length.
struct TPlaceRencontreColonne {
    int32_t Place = 1440;
    int32_t Duree = 0;
};

class TColonneRencontres {
public:
    // Column k (from 1) of n, of `lignes` rows, for the session given. In the hour layout column k covers the k-th
    // hour from the one holding the session's start, its usable rows those of the session; in the planning layout
    // every row is usable.
    void Initialiser(TDispositionRencontres disposition, int32_t k, int32_t lignes, int32_t n, int32_t debutSession,
                     int32_t dureeSession);

    TDispositionRencontres Disposition() const { return FDisposition; }
    int32_t Debut() const { return FDebut; }
    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    int32_t PremiereLigne() const { return FPremiereLigne; }
    int32_t DerniereLigne() const { return FDerniereLigne; }
    int32_t DebutSession() const { return FDebutSession; }
    int32_t DureeSession() const { return FDureeSession; }

    // The meetings shown, replacing those of before: each one placed in the column's usable rows occupies its rows
    // (those past the column's end are not recorded); then every block is built.
    void Remplir(const std::vector<uint32_t>& rencontres);
    // Emptied: no meeting, no block.
    void Vider();
    // One meeting more, or one less (the rows it held found from its blocks); only the blocks it touches are built
    // again. A meeting outside the column's rows changes nothing.
    TChangementBlocs AjouterRencontre(uint32_t rencontre);
    TChangementBlocs RetirerRencontre(uint32_t rencontre);

    const std::vector<TBlocColonneRencontres>& Blocs() const { return FBlocs; }
    const std::vector<uint32_t>& RencontresDeLaLigne(int32_t ligne) const { return FLignes.at(size_t(ligne)); }
    // The position of the first block holding the meeting; -1 when none.
    int32_t BlocDeLaRencontre(uint32_t rencontre) const;
    // The run of rows from the row on linked by shared meetings: its meetings, first row and rows (from the column's
    // first row); empty for an empty row.
    TBlocColonneRencontres GroupeALaLigne(int32_t ligne) const;

    // Where a dragged block of `hauteur` rows whose top is wanted at row `ligne` (from the column's first row) may
    // start, as a relative minute: kept within the usable rows; in the planning layout moved to the next full hour
    // when it would cross one (or, without room there, to end at it). False when the block does not fit the column.
    bool DebutDeDeplacement(int32_t ligne, int32_t hauteur, int32_t& debut) const;

    // Where the meetings are read; the meetings table by default.
    static TPlaceRencontreColonne LirePlace(uint32_t rencontre);

private:
    bool Heures() const { return FDisposition == TDispositionRencontres::Heures; }
    // The rows [premiere, derniere] of the meeting in the column (false when it has none there).
    bool LignesDe(uint32_t rencontre, int32_t& premiere, int32_t& derniere) const;
    // The blocks meeting the rows [premiere, derniere] widen it and go; then the blocks of that span are built.
    TChangementBlocs Reconstruire(int32_t premiere, int32_t derniere);
    void ConstruireBlocs(int32_t premiere, int32_t derniere, std::vector<TBlocColonneRencontres>& blocs) const;

    TDispositionRencontres FDisposition = TDispositionRencontres::Heures;
    int32_t FDebut = 0;
    int32_t FPremiereLigne = 0;
    int32_t FDerniereLigne = -1;
    int32_t FDebutSession = 0;
    int32_t FDureeSession = 0;
    std::vector<std::vector<uint32_t>> FLignes;
    std::vector<TBlocColonneRencontres> FBlocs;
};
