#pragma once

// What the forecast structure display shows for one level: for each subject (with its election modality) the
// structures that teach it, with their discipline, classes, head count, weighting, hours, numbers of classes or
// groups and needs, under subtotal lines by discipline and sub-subject and a total line per subject, with the
// level's total needs. The lines are computed once per refresh into a row table kept in five orders; the
// window, the cost and the prints read them. Two descendants fill the lines: from the forecast classes'
// structures, and from the MEF structures.

#include <cstdint>
#include <string>
#include <vector>

// The subject display mode the last window chose, for the session (the long label at start).
extern uint8_t AffichageMatiereStructure;

// Kinds of lines, as stored (compared descending, so that a total comes before the lines it sums).
namespace GenreLigneStructurePrev {
constexpr uint8_t Structure = 0, Discipline = 1, SousMatiere = 2, Matiere = 3;
}

struct TLigneStructurePrev {
    uint8_t Affichee = 1;
    uint32_t Structure = 0; // 0 on subtotal and total lines (class mode)
    uint32_t Service = 0;
    uint32_t RangMatiere = 0; // position of the grouping subject in the subject index by label
    uint8_t Modalite = 0;     // election modality of the grouping subject
    uint8_t SousService = 0;
    uint8_t Regroupee = 0;
    uint8_t GenreLigne = GenreLigneStructurePrev::Structure;
    uint32_t RangSousMatiere = 0;
    uint32_t RangDiscipline = 0;
    std::string Libelle; // codes of the MEFs met, joined by ", "
    std::string Classes;
    uint8_t GenreDuree = 0;
    double Duree = 0; // days per structure
    uint32_t RangPonderation = 0;
    int32_t Effectif = 0;
    uint32_t EffectifMef = 0;
    uint32_t NombreStructures = 0;
    double BesoinsPonderes = 0;
    double Besoins = 0;
    int32_t EffectifRetenu = -1;
    std::string TexteDiscipline;
};

class TInfosAffichageStructurePrev {
public:
    explicit TInfosAffichageStructurePrev(bool parClasse);
    virtual ~TInfosAffichageStructurePrev() = default;
    TInfosAffichageStructurePrev(const TInfosAffichageStructurePrev&) = delete;
    TInfosAffichageStructurePrev& operator=(const TInfosAffichageStructurePrev&) = delete;

    // The lines built again from the records.
    virtual void Actualiser();
    virtual bool EstLigneStructure(const TLigneStructurePrev& l) const = 0;
    virtual int32_t IndexTri() const = 0;
    virtual int32_t IndexAffichage() const = 0;

    void AffecterNiveau(uint32_t niveau);
    void AffecterDeplieParDefaut(bool deplie);
    uint32_t Niveau() const { return FNiveau; }
    bool ParClasse() const { return FParClasse; }

    // The rows in the order of index 1 to 5 (see the .cpp); positions are 0-based.
    std::vector<size_t> Ordre(int32_t index) const;
    const std::vector<TLigneStructurePrev>& Lignes() const { return FLignes; }
    // The row at a position of the display order, among every row (folded ones last); null beyond.
    const TLigneStructurePrev* LigneAffichee(size_t position) const;
    const TLigneStructurePrev* LigneDeStructure(uint32_t structure) const;
    size_t NombreLignesAffichees() const;
    // On a subject total, its group folded or unfolded; false on another line.
    bool BasculerGroupe(size_t ligne);
    // Every line back to the default folding state.
    void ViderStructuresBasculees() { FStructuresBasculees.clear(); }

    double TotalBesoins() const { return FTotalBesoins; }
    double TotalBesoinsPonderes() const { return FTotalBesoinsPonderes; }
    bool PonderationsUtilisees() const { return FPonderationsUtilisees; }

    // 0 code, 1 long label, 2 both; taken from the session's choice when made.
    uint8_t AffichageMatiere;
    // The structures the user chose in the window, without duplicates.
    std::vector<uint32_t> StructuresChoisies;
    std::string TexteDeMatiere(uint32_t rangMatiere) const;
    virtual std::string TexteMatiere(const TLigneStructurePrev& l) const;
    std::string TexteModalite(const TLigneStructurePrev& l) const;
    virtual std::string TexteDiscipline(const TLigneStructurePrev& l) const { return l.TexteDiscipline; }
    virtual std::string TexteClasses(const TLigneStructurePrev&) const { return {}; }
    virtual std::string TexteEffectif(const TLigneStructurePrev& l) const { return std::to_string(l.Effectif); }
    std::string TexteBesoins(const TLigneStructurePrev& l) const;

protected:
    void AppliquerDepliage();
    bool EstBasculee(size_t ligne) const;
    // Subject, discipline and weighting positions in their indexes.
    static uint32_t RangDeMatiere(uint32_t matiere);
    static uint32_t RangDeDiscipline(uint32_t discipline);
    static uint32_t RangDePonderation(uint32_t ponderation);
    static uint32_t MatiereDeRang(uint32_t rang);

    uint32_t FNiveau = 0;
    bool FParClasse;
    bool FDeplieParDefaut = true;
    std::vector<uint32_t> FStructuresBasculees; // sorted
    std::vector<TLigneStructurePrev> FLignes;
    double FTotalBesoins = 0;
    double FTotalBesoinsPonderes = 0;
    bool FPonderationsUtilisees = false;
};

// The lines from the structures of the forecast classes of the level.
class TInfosAffichageStructureClassePrev : public TInfosAffichageStructurePrev {
public:
    TInfosAffichageStructureClassePrev() : TInfosAffichageStructurePrev(true) {}
    void Actualiser() override;
    bool EstLigneStructure(const TLigneStructurePrev& l) const override
    {
        return l.GenreLigne == GenreLigneStructurePrev::Structure;
    }
    int32_t IndexTri() const override { return 2; }
    int32_t IndexAffichage() const override { return 4; }
    std::string TexteMatiere(const TLigneStructurePrev& l) const override;
    std::string TexteDiscipline(const TLigneStructurePrev& l) const override;
    std::string TexteClasses(const TLigneStructurePrev& l) const override { return l.Classes; }
    std::string TexteEffectif(const TLigneStructurePrev& l) const override;
    // A structure line whose structure would now be counted fewer than the line says.
    bool NombreStructuresExcessif(const TLigneStructurePrev& l) const;

    // The chosen structures grouped into one, or each ungrouped; all grouped when each holds several services.
    bool ChoixRegroupable() const;
    bool RegrouperChoix();
    bool ChoixTousRegroupes() const;
    bool DegrouperChoix();

    void CalculerEffectifsRetenus();
    void CalculerTotaux();

private:
    void AjouterLigneStructure(uint32_t service, uint32_t structure);
};

// The lines from the MEF structures of the level, whose numbers of classes and groups are computed from the
// MEF head counts and the class and group sizes of the MEF.
class TInfosAffichageStructureMefPrev : public TInfosAffichageStructurePrev {
public:
    TInfosAffichageStructureMefPrev() : TInfosAffichageStructurePrev(false) {}
    void Actualiser() override;
    bool EstLigneStructure(const TLigneStructurePrev& l) const override { return l.Structure != 0; }
    int32_t IndexTri() const override { return 1; }
    int32_t IndexAffichage() const override { return 5; }
    std::string TexteMatiere(const TLigneStructurePrev& l) const override;
    std::string TexteEffectif(const TLigneStructurePrev& l) const override
    {
        return l.Effectif != 0 ? std::to_string(l.Effectif) : std::string();
    }
    // More classes than the level has.
    bool NombreStructuresExcessif(const TLigneStructurePrev& l) const;

    bool NombresStructuresCalculables() const;
    // The numbers of classes or groups from the head counts (only the missing ones with `seulementManquants`);
    // the lines that could not be computed are counted, and told.
    uint32_t CalculerNombresStructures(bool seulementManquants);

    void CalculerTotaux();
    void CalculerDisciplines();

private:
    void AjouterLigneStructure(uint32_t structure);
};

// The level the structure display shows, for the whole session (record 1 at start).
extern uint32_t NiveauCourantStructure;
// It stays when it still exists and has a MEF; otherwise the first level (in label order) that has one takes
// its place (0 when none has). The level kept is answered.
uint32_t ValiderNiveauCourantStructure();
