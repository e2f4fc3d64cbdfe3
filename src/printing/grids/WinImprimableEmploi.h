#pragma once

#include "framework/base/Crochets.h"
#include "printing/ImpressionRapport.h"
#include "printing/grids/ImprimableGrille.h"
#include "settings/InfosBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class TCommentaireEquipePedagogique;
class TOptionsImprimableEmploi;
class TRessourcesGrilles;
class TTableRelationRessourcesImpObjet;
class TTableRessourcesImp;
struct TRectImp;

// The printable of timetables: the grids of a resource source with their titles, availability marks, the
// heading addressed to a recipient and the footer lines (substitution and priority legend, service, information,
// groups, teaching team, the options' footer text). The timetable report arranges them on sheets and prints or
// mails each recipient's timetable.

class TImprimableEmploi : public TImprimableGrille {
public:
    // Takes over the source.
    TImprimableEmploi(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source);
    ~TImprimableEmploi() override;

    TOptionsImprimableEmploi& OptionsEmploi() const;
    TRessourcesGrilles& SourceEmploi() const;
    void FixerTexteAttention(const std::string& texte) { FTexteAttention = texte; }
    const std::string& TexteAttention() const { return FTexteAttention; }
    const TCommentaireEquipePedagogique* Commentaire() const { return FCommentaire.get(); }

    void HauteurPiedBloc(TBlocImpression& bloc, int32_t& hauteur, int32_t& nombre) override;
    void ImprimerPiedBloc(TBlocImpression&) override {}
    void ImprimerTitre(TBlocImpression& bloc) override;
    void LignesEntetePage(std::vector<std::string>& lignes) override;
    void DessinerDisponibilites(bool horairesEnLignes, bool premierePasse, TMatriceDisponibilites* matrice,
                                TBlocImpression& bloc) override;
    int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t& colonnes) override;
    void ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille& cours) override;

    // Half 1 the left (hours in rows) or upper half, 2 the other, any other value the whole cell.
    static void DemiCellule(bool horairesEnLignes, int32_t moitie, TRectImp& rect, const TRectImp& cellule);
    // The marks of an availability kind (0 "-", 1 "+", 2 "*", else "?") spread over the half of the cell.
    void MarquerDisponibilite(QPainter& canevas, const TRectImp& cellule, bool horairesEnLignes, int32_t moitie,
                              int32_t genre) const;

    // The colours of the priorities 1 and 2.
    static constexpr TColor CouleurPriorite1 = 15960572, CouleurPriorite2 = 12393614;

protected:
    // The grid's title line alone: the longest of the source's three titles that fits, its font fitted down to
    // the title's minimum size, cut with "." at worst; the block then stands below it.
    void ImprimerLigneTitre(TBlocImpression& bloc);
    // The title line, then the title's gap: no sub-title line.
    void ImprimerTitreSansSousTitre(TBlocImpression& bloc);
    // The comment font, black, regular.
    void PoliceCommentaire(QPainter& canevas) const;

private:
    uint8_t GenreSourceEmploi() const;
    void LegendeRemplacement(QPainter& canevas, TRectImp& rect, bool mesure) const;
    void LegendePriorite(QPainter& canevas, int32_t k, TRectImp& w, const TRectImp& legende, bool mesure) const;
    // A footer section's lines cut at the delimiter; `dessiner` writes them from the block's line 0 on.
    int32_t Section(TBlocImpression& bloc, const std::string& texte, const QString& delimiteur, bool dessiner) const;
    std::string TexteService() const;
    std::string TexteInfos() const;
    std::string TexteGroupes(TCoursDansGrille* cours) const;
    int32_t PreparerCommentaire(TBlocImpression& bloc, int32_t& colonnes);
    void ImprimerCommentaire(TBlocImpression& bloc);

    std::string FTexteAttention;
    std::unique_ptr<TCommentaireEquipePedagogique> FCommentaire;
};

// ---- the print-or-mail command ----

// The stored texts and formats of a print's mails: the publication's options derive from it, so that the print
// window hands them down to the mailer through the report, which does not know them.
class TOptionsCourrielStockees {
public:
    virtual ~TOptionsCourrielStockees() = default;
};

// The e-mail options of a timetable print, as the print window hands them (stored by the publication under
// "OptionsEMail.Destinataires", "OptionsEMail.Mode", "OptionsEMail.TexteImpression").
struct TOptionsEmailEmploi {
    // Bits: 1 students, 2 guardians, 4 teachers, 8 other addresses.
    uint8_t Destinataires = 0;
    // 0 mail only, 1 mail those with an address and print for the others, 2 print for all and mail a copy.
    uint8_t Mode = 0;
    // The heading "A l'attention de" on the printed copies.
    bool TexteImpression = false;
    // The teachers chosen per printed class or part (attached objects: TTableRessourcesImpAttachee); may be null.
    const TTableRelationRessourcesImpObjet* EquipesPedagogiques = nullptr;
    // The texts and formats of the mails; none: the defaults of the printed kind.
    const TOptionsCourrielStockees* Courriel = nullptr;
};

class TStream;

// What composes and sends the mails of a timetable report; the publication gives the real one.
class IMessagerieEmplois {
public:
    virtual ~IMessagerieEmplois() = default;
    // Before the picture of page n (from 1; one grid a page) is drawn: the streams it goes into, for the mail
    // and for its printable version (none: not drawn); once more with 0 after the last page, when the mails
    // are composed, each sent as it is.
    virtual void RecevoirGrille(TRapport& rapport, int32_t page, TStream*& courrier, TStream*& imprimable) = 0;
    // Closes the sending and shows its outcome: the count of mails that left; `echecs` the recipients of those
    // that failed.
    virtual size_t Terminer(std::vector<std::string>& echecs) = 0;
};

struct CrochetsCourrierEmplois {
    // The mailer of a report of the printed kind, with the window's options and the caption mode (0 none, 1 the
    // notes under each grid, 2 a resource's notes under its last grid).
    std::function<std::unique_ptr<IMessagerieEmplois>(uint8_t genre, const TOptionsEmailEmploi& options,
                                                      uint8_t modeLegende)>
        CreerMessagerie;
    // The consultation rights in force, from the shell.
    std::function<DroitsConsultation()> DroitsEnVigueur;
};
VOK_CROCHETS(CrochetsCourrierEmplois, CreerMessagerie, DroitsEnVigueur);
CrochetsCourrierEmplois& CrochetsDeCourrierEmplois();

// The layout of a copy, a mail or a publication forced to one grid a page (early page breaks allowed, no grid
// repeated, the number of grids a page optimised when asked), put back after it, also on an exception.
class TForcageUneGrille {
public:
    TForcageUneGrille(TImprimableEmploi& imprimable, TOptionsRapport& rapport, bool optimiser = true);
    ~TForcageUneGrille();
    TForcageUneGrille(const TForcageUneGrille&) = delete;
    TForcageUneGrille& operator=(const TForcageUneGrille&) = delete;

private:
    TOptionsImprimableEmploi& o;
    TOptionsRapport& r;
    bool saut, repetition, optimisation;
    int32_t nombre, massicotage;
};

class TRapportEmploi : public TRapport {
public:
    // Takes over the source.
    TRapportEmploi(std::unique_ptr<TRessourcesGrilles> source, uint32_t periode, const TypeDomaineHebdomadaire& semaines);
    ~TRapportEmploi() override;

    TImprimableEmploi& ImprimableEmploi() const;
    TOptionsImprimableEmploi& LireSemaines(TypeDomaineHebdomadaire& semaines) const;
    TOptionsImprimableEmploi& FixerSemaines(const TypeDomaineHebdomadaire& semaines);
    uint8_t Genre() const;
    void Disposition(int32_t n, int32_t orientation, int32_t& colonnes, int32_t& lignes) const override;
    void AjusterPolices();

    // Mails each recipient's timetable and prints the copies the options ask for. False, nothing done, when
    // the consultation rights refuse mail; `echecs` receives the recipients of the mails that failed.
    bool MailerEtImprimer(const TOptionsEmailEmploi& options, std::vector<std::string>* echecs = nullptr);
    // Keeps the resources the step concerns (for mail those with an address, for printing those without).
    static void FiltrerDestinataires(uint8_t genre, uint8_t destinataires, uint8_t mode, TTableRessourcesImp& ressources,
                                     bool pourCourrier);
    // The recipients' address of a printed resource of the genre; empty when it has none.
    static std::string AdresseRessource(uint32_t ressource, uint8_t genre);
    // The caption of the mailed grids, from the printable's footnote option: 0 none, 1 under each grid (notes
    // under the block or after the page), 2 a resource's notes under its last grid (notes gathered at the end).
    uint8_t ModeLegende() const;

protected:
    // For a report whose printable is its own: it calls Initialiser once constructed, so that its
    // CreerImprimable is the one that runs.
    TRapportEmploi() = default;
    virtual std::unique_ptr<TImprimableEmploi> CreerImprimable(std::unique_ptr<TRessourcesGrilles> source);
    void Initialiser(std::unique_ptr<TRessourcesGrilles> source, uint32_t periode,
                     const TypeDomaineHebdomadaire& semaines);

private:
    // Mails sent, recipients of the mails that failed; whether a mailer took the mails (it told the outcome).
    struct TBilanCourrier {
        int32_t Envoyes = 0;
        std::vector<std::string> Echecs;
        bool Dit = false;
    };
    TBilanCourrier EnvoyerEmails(const TTableRessourcesImp& ressources, const TOptionsEmailEmploi& options);
    void ImprimerPourDestinataires(const TTableRessourcesImp& ressources, const TOptionsEmailEmploi& options);
    void ImprimerSansAdresse(const TTableRessourcesImp& ressources, const TOptionsEmailEmploi& options);
    // One copy of the resource with its heading (none when empty).
    void ImprimerCopie(uint32_t ressource, uint8_t genre, const std::string& entete, bool avecEntete);

    std::unique_ptr<TImprimableEmploi> FImprimable;
};

// Whether the rights in force allow mailing (always outside consultation mode).
bool CourrierEmploisPermis();

