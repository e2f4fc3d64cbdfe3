#pragma once

// The column exports of the resources the lists show: subjects, groups, classes, rooms, teachers and students,
// and the family table the export window lists them from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/ExportationEnColonnes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinAffSalle.h"
#include "framework/time/Semaines.h"


// How a resource is written into a cell.
struct TOptionsNommage {
    bool AvecPrenom = false;      // a teacher as name "/" first name
    bool AvecComposantes = false; // a group followed by its components in braces
    bool PartieComplete = false;  // a part as "<class> <partition> part"
};

// Appends the current record of the genre (0 teacher, 1 group, 2 class, 3 part, 4 room) to the text, after the
// separator when the text is not empty.
void AjouterNomRessourceCourante(uint8_t genre, const TOptionsNommage& options, const std::string& separateur,
                                 std::string& texte);

// A kind of the family: the window lists the titles before any export exists and names the default file from the
// section.
struct TMembreFamilleExports {
    const char* NomSection;
    const char* CleTitre;
    std::unique_ptr<TExportationEnColonnes> (*Creer)(const TProprietes* choixSauve);
};
const std::vector<TMembreFamilleExports>& FamilleExportsEnColonnes();
const TMembreFamilleExports* MembreFamilleExports(const std::string& nomSection);

// What every member of the family shares: its section and title, the one list of steps of a column export, its
// row counter and its place in the walk. A kind brings the state of its walk; its steps are specializations of
// the members below, defined with the kind in ExportsRessources.cpp; the state lets go of its walk itself.
template <class Etat, TTexteFixe Section, TTexteFixe CleTitre>
class TExportDeFamille final : public TExportationEnColonnes, public Etat {
public:
    static std::string NomSectionDeClasse() { return Section.Texte; }
    static std::string TitreDeClasse() { return TraduireCle(CleTitre.Texte); }
    std::string Titre() const override { return TitreDeClasse(); }
    std::string NomSection() const override { return NomSectionDeClasse(); }
    // What a run holds goes with the export, whenever it is dropped.
    ~TExportDeFamille() override { Terminer(); }

    void DeclarerColonnes() override;
    // Every run counts its rows from the first.
    void Commencer() override
    {
        FCompteur = 0;
        FLigne = 0;
        CommencerParcours();
    }
    // What the walk holds is let go.
    void Terminer() override { Etat::Fermer(); }
    bool Suivant(TExport& exportation) override;

private:
    // What the kind's walk reads before its first row.
    void CommencerParcours();
    // The next of the n lines of a list that `ecrire` writes: the count is given on the first call, a line it
    // could not read is reported and passed over.
    template <class Ecrire>
    bool EcrireLigneSuivante(uint32_t n, Ecrire&& ecrire);

    int32_t FCompteur = 0;
    uint32_t FLigne = 0;
};

struct TEtatExportMatiere {
protected:
    void Fermer() { FPosition.reset(); }

    std::unique_ptr<XiPositionGuard> FPosition;
};

// The walk of a list the lists' window shows: its rows, filled and dropped by the list's own routines, its
// records' positions kept meanwhile, the rank of the component (of a group or class row unfolded) last written.
template <class Contenu, class Garde, auto Remplir, auto Liberer>
struct TEtatExportListe {
protected:
    template <class Options, class... ArgumentsGarde>
    void OuvrirListe(uint8_t tri, Options options, ArgumentsGarde... garde)
    {
        FComposante = 0;
        FPositions.emplace(garde...);
        Remplir(FContenu, tri, options);
    }
    void Fermer()
    {
        Liberer(FContenu);
        FPositions.reset();
    }

    int32_t FComposante = 0;
    Contenu FContenu;
    std::optional<Garde> FPositions;
};
using TEtatExportGroupe = TEtatExportListe<TContenuListeGroupes, GardePositionsGroupes, RemplirContenuListeGroupes,
                                           LibererContenuListeGroupes>;
using TEtatExportClasse = TEtatExportListe<TypeContenuListeClasses, GardePointeursClasses, RemplirContenuListeClasses,
                                           LibererContenuListeClasses>;
using TEtatExportProfesseur = TEtatExportListe<TypeContenuListeProfesseurs, GardePointeursProfesseurs,
                                               RemplirContenuListeProfesseurs, LibererContenuListeProfesseurs>;
using TEtatExportSalle =
    TEtatExportListe<TContenuListeSalles, XiPositionGuard, RemplirContenuListeSalles, LibererContenuListeSalles>;

// The walk of rows read before the first is written, every table's position kept meanwhile: the rank of the
// next row.
struct TEtatExportPrepare {
protected:
    size_t FRang = 0;
    std::optional<ToutesLesTablesGuard> FTables;
};

// One row per session of the extracted courses of the period NUMEROPERIODE, with the resources linked within
// its weeks. The rows are built by Commencer; the courses' in-period flags are those of the main window's
// period again whenever Commencer returns.
struct TEtatExportCours : TEtatExportPrepare {
    // A cell of teachers or of groups, classes and parts holds at most this many characters.
    static constexpr size_t LongueurMaxRessources = 3000;

protected:
    struct TLigne {
        int32_t Numero = 0;
        std::vector<std::string> Textes;
    };
    void Fermer()
    {
        FLignes.clear();
        FTables.reset();
    }

    std::vector<TLigne> FLignes;
    TypeDomaineHebdomadaire FSemaines;
};

struct TEtatExportEleve : TEtatExportPrepare {
protected:
    void Fermer()
    {
        FEleves.clear();
        FTables.reset();
    }

    std::vector<uint32_t> FEleves;
};

using TExportEnColonnesMatiere = TExportDeFamille<TEtatExportMatiere, "EXP_MAT", "FicExporMatieres">;
using TExportEnColonnesGroupe = TExportDeFamille<TEtatExportGroupe, "EXP_GRP", "WinConstGroupes">;
using TExportEnColonnesClasse = TExportDeFamille<TEtatExportClasse, "EXP_CLAS", "WinConstClasses">;
using TExportEnColonnesSalle = TExportDeFamille<TEtatExportSalle, "EXP_SAL", "WinConstSalles">;
using TExportEnColonnesProfesseur = TExportDeFamille<TEtatExportProfesseur, "EXP_PROF", "WinConstProfesseurs">;
using TExportEnColonnesCours = TExportDeFamille<TEtatExportCours, "EXP_CRS", "FicExporCours">;
using TExportEnColonnesEleve = TExportDeFamille<TEtatExportEleve, "EXP_ELEV", "WinConstEleves">;
