#pragma once

// The column choice of a list print kept in step between the column-definition table (the store, per
// workgroup and print kind), the printer panel's two transfer lists and the layout chooser. The logic
// speaks to the transfer and to the chooser through the two small interfaces below, so that it runs
// without a window; the adapters over the real controls come after.

#include "controls/lists/VokStringList.h"
#include "printing/ui/QxSkinListeParametrable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TQxSkinTransfert;

// The transfer's two element sets (column-definition record numbers): the available ones ascending, the
// printed ones in their order.
class ITransfertColonnes {
public:
    virtual ~ITransfertColonnes() = default;
    virtual std::vector<uint32_t> Imprimees() const = 0;
    virtual std::vector<uint32_t> Disponibles() const = 0;
    virtual void Vider() = 0;
    virtual void Ajouter(uint32_t element, bool imprimee) = 0;
    // The lists' own columns and titles, before the first filling.
    virtual void PreparerListes() {}
    virtual void Actualiser() {}
};

// The chooser's inner list: one column per choosable column, by name; numbers from 1 in the order of
// creation, positions in the shown arrangement.
class IChoixColonnes {
public:
    virtual ~IChoixColonnes() = default;
    virtual void Montrer(bool visible) = 0;
    virtual void SupprimerColonnes() = 0;
    virtual void AjouterColonne(const std::string& nom, int32_t largeur, const TRoutineDessinColonne& titre) = 0;
    virtual void AutoriserColonne(const std::string& nom, bool autorisee) = 0;
    virtual void AfficherColonne(const std::string& nom, bool affichee) = 0;
    virtual void DeplacerColonne(const std::string& nom, int32_t position) = 0;
    virtual int32_t NombreColonnes() const = 0;
    virtual std::string NomColonne(int32_t numero) const = 0;
    virtual int32_t PositionColonne(int32_t numero) const = 0;
    virtual int32_t LargeurColonne(int32_t numero) const = 0;
    virtual int32_t NombreTris() const = 0;
    virtual void LibelleTri(int32_t cle, const std::string& texte) = 0;
    virtual std::string ColonneDeTri(int32_t cle) const = 0;
    virtual void AffecterColonneDeTri(int32_t cle, const std::string& nom) = 0;
};

// The print kinds of the column-definition table the manager serves (each screen kind + 1).
namespace GenreImpressionColonnes {
constexpr uint8_t Cours = 1, Matieres = 3, Professeurs = 5, Groupes = 7, Classes = 9, Eleves = 11, MEF = 13,
                  Salles = 15;
}

// A column the user may never take out of a print; drawn red among the printed ones.
bool ColonneImpressionObligatoire(std::string_view nom);

struct TDefinitionColonne;

class TGestionnaireColonnes : public IGestionnaireColonnes {
public:
    static constexpr int32_t LargeurColonneCourte = 45;

    // Neither is owned; the workgroup is the context of the definitions (1 to 9).
    TGestionnaireColonnes(ITransfertColonnes& transfert, uint8_t genre, uint8_t groupeTravail, IChoixColonnes& choix);
    ~TGestionnaireColonnes() override = default;

    uint8_t Genre() const { return FGenre; }
    uint8_t GroupeTravail() const { return FGroupeTravail; }

    // The transfer lists and the chooser's columns built from the table; `titre` draws a chooser title.
    void Initialiser(const TRoutineDessinColonne& titre);
    // A form that offers only some of its kind's columns: the others are neither choosable nor printed
    // while it lives, their definitions left as they are.
    void FixerColonnesProposees(std::function<bool(const std::string& nom)> proposee) { FProposee = std::move(proposee); }

    void EnregistrerDisposition();
    void RemplirTransfert();
    void ChangerTri(TypeTrisChanges tris);
    void DescendreColonne(uint32_t premiere, uint32_t seconde);
    void MonterColonne(uint32_t premiere, uint32_t seconde);
    void AppliquerTransfert();
    bool PeutRetirerColonne(uint32_t colonne);

    // The chooser and the panel call these.
    void ActualiserPointeurInfosColonne() override { EnregistrerDisposition(); }
    void ColonneDeplacee() override { RemplirTransfert(); }
    void TrierColonnes(TypeTrisChanges tris) override { ChangerTri(tris); }
    void ClickBoutonBas(uint32_t inf, uint32_t sup) override { DescendreColonne(inf, sup); }
    void ClickBoutonHaut(uint32_t inf, uint32_t sup) override { MonterColonne(inf, sup); }
    void ListeChange() override { AppliquerTransfert(); }
    bool SurRequetePassage(uint32_t element) override { return PeutRetirerColonne(element); }

private:
    // The definitions of the workgroup and kind, by position (record numbers).
    std::vector<uint32_t> DefinitionsParPosition() const;
    void RevoirTris(const std::string& nom);
    // The definition made current may be chosen (its bit, and the form's rule).
    bool Proposee(const TDefinitionColonne& d) const;

    std::function<bool(const std::string& nom)> FProposee;
    ITransfertColonnes& FTransfert;
    uint8_t FGenre;
    uint8_t FGroupeTravail;
    IChoixColonnes& FChoix;
};

// The transfer of a printer panel under the interface; its rows show the definitions' short and long
// titles, a mandatory printed column in red.
class TTransfertColonnesQx : public ITransfertColonnes {
public:
    explicit TTransfertColonnesQx(TQxSkinTransfert& transfert);
    std::vector<uint32_t> Imprimees() const override;
    std::vector<uint32_t> Disponibles() const override;
    void Vider() override;
    void Ajouter(uint32_t element, bool imprimee) override;
    void PreparerListes() override;
    void Actualiser() override;

private:
    TQxSkinTransfert& FTransfert;
    // The definition current around the transfer's walks over each side.
    uint32_t FSauveOrigine = 0, FSauveDestination = 0;
};

// The chooser's inner list under the interface: its columns carry the chooser's widths row and its
// width editing.
class TChoixColonnesQx : public IChoixColonnes {
public:
    explicit TChoixColonnesQx(TQxSkinListeParametrable& choix);
    void Montrer(bool visible) override;
    void SupprimerColonnes() override;
    void AjouterColonne(const std::string& nom, int32_t largeur, const TRoutineDessinColonne& titre) override;
    void AutoriserColonne(const std::string& nom, bool autorisee) override;
    void AfficherColonne(const std::string& nom, bool affichee) override;
    void DeplacerColonne(const std::string& nom, int32_t position) override;
    int32_t NombreColonnes() const override;
    std::string NomColonne(int32_t numero) const override;
    int32_t PositionColonne(int32_t numero) const override;
    int32_t LargeurColonne(int32_t numero) const override;
    int32_t NombreTris() const override;
    void LibelleTri(int32_t cle, const std::string& texte) override;
    std::string ColonneDeTri(int32_t cle) const override;
    void AffecterColonneDeTri(int32_t cle, const std::string& nom) override;

private:
    TQxSkinListeParametrable& FChoix;
};

// The title cell of a chooser column: the long title of its definition (workgroup, kind, name) when it fits
// the cell less 4 pixels, else the short one, bold, centred, 4 pixels below the top.
TRoutineDessinColonne TitreStandardColonne(uint8_t groupeTravail, uint8_t genre);
