/*
 * Turns the substitution summary into numbered print rows, page breaks included, without drawing
 * anything. LignesRecapImp builds the shared summary for one teacher at a time (attestations) or
 * for all of them (list), and TConstructeur then walks its visible rows and appends headers,
 * replacements, totals and blanks. A page is just a stretch of `capacite` rows, so its breaks come
 * from the row count and from blank padding. The column functions work on a 16-bit mask of the
 * selected types. Since the summary is shared, its rows must be read before it is built for the
 * next teacher.
 */
#include "absences/ImpressionRecapitulatifRemplacement.h"

#include "absences/WinAffRecapitulatifRemplacement.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"

#include <algorithm>

namespace impression_recapitulatif_remplacement {

namespace C = ColonneRecapitulatif;
namespace G = GenreLigneRecapImp;

// Indexed by column type, so the order must follow the type numbers; the 0 at index 1 is the date,
// whose width is measured instead.
constexpr int32_t Poids[ColonneRecapImp::Nombre] = {100, 0, 100, 40, 100, 100, 100, 100,
                                                    60,  60, 60, 60, 60,  60,  100, 100};

// The bound is tested first because a type such as 0xFF would make the shift undefined.
bool Choisie(uint16_t colonnes, uint8_t type) { return type < ColonneRecapImp::Nombre && (colonnes >> type) & 1; }

// A teacher list of one teacher or of many, freed whatever happens.
struct TListe {
    TListeCardinaux Liste{};
    explicit TListe(const std::vector<uint32_t>& professeurs)
    {
        InitialiserListeCardinaux(Liste);
        for (uint32_t p : professeurs)
            AjouterEnFinDeListe(p, Liste);
    }
    ~TListe() { LibererListeCardinaux(Liste); }
    // A copy would hold the same list, and both destructors would free it.
    TListe(const TListe&) = delete;
    TListe& operator=(const TListe&) = delete;
};

class TConstructeur {
public:
    // A capacity of 0 becomes 1, as SurLaPage divides by it.
    TConstructeur(const TOptionsRecapImp& options, uint32_t capacite)
        : FOptions(options), FCapacite(std::max<uint32_t>(capacite, 1)), FColonnes(ColonnesRecapImp(options))
    {
    }

    // The reference points into FLignes and is good only until the next call, which may move the
    // rows; fill the row before adding another.
    TLigneRecapImp& Ajouter(uint8_t genre)
    {
        FLignes.push_back({uint32_t(FLignes.size() + 1), genre, {}});
        return FLignes.back();
    }
    // Rows used on the page in progress; 0 means that nothing is written yet or that the last page
    // is exactly full.
    uint32_t SurLaPage() const { return uint32_t(FLignes.size() % FCapacite); }
    // With 40 rows a page and 83 written, 37 blanks bring the count to 120; a page already full
    // gets none.
    void FinDePage()
    {
        while (SurLaPage() != 0)
            Ajouter(G::Blanche);
    }
    // Takes four rows in attestations (name, blank, two title lines) and two in the list, where
    // the teacher is not used.
    void EnTetes(uint32_t professeur)
    {
        if (FOptions.Attestations) {
            Ajouter(G::EnTeteProfesseur).Textes[C::Date] = NomCompletProfesseur(professeur, 6);
            Ajouter(G::Blanche);
        }
        for (int32_t ligne = 1; ligne <= 2; ++ligne) {
            TLigneRecapImp& t = Ajouter(ligne == 1 ? G::Titre1 : G::Titre2);
            for (uint8_t type = 0; type < ColonneRecapImp::Nombre; ++type)
                if (Choisie(FColonnes, type))
                    t.Textes[type] = TitreColonneRecapImp(type, ligne, FOptions);
        }
    }
    // The summary's visible rows in display order, under their headers at each page.
    void Lignes(uint32_t professeur)
    {
        const uint32_t n = NombreLignesVisiblesRecapitulatif();
        for (uint32_t i = 1; i <= n; ++i) {
            if (!AllerALigneRecapitulatif(i))
                continue;
            const TLigneRecapitulatif l = *TableRecapitulatif();
            // A row two rows tall never splits over two pages.
            if (FOptions.Signature && FCapacite > 1 && SurLaPage() == FCapacite - 1)
                Ajouter(G::Blanche);
            // Must follow the padding above: at 39 rows of 40 the blank fills the page, the
            // remainder falls to 0 and the headers open the next page.
            if (i == 1 || SurLaPage() == 0)
                EnTetes(professeur);
            if (l.Total && FOptions.Attestations)
                continue;
            TLigneRecapImp& r = Ajouter(l.Total ? G::TotalProfesseur : G::Remplacement);
            // Texts are filled even for columns not selected; the two signature columns stay
            // empty.
            for (uint8_t type = 0; type <= C::TotalPondere; ++type)
                r.Textes[type] = TexteCelluleRecapitulatif(l, type);
            if (!l.Total && FOptions.NoirEtBlanc)
                r.Textes[C::Professeur].clear();
            // The second half of the two-row height, added once `r` is no longer needed.
            if (FOptions.Signature)
                Ajouter(G::Blanche);
        }
    }

    std::vector<TLigneRecapImp> FLignes;
    const TOptionsRecapImp FOptions;
    const uint32_t FCapacite;
    const uint16_t FColonnes;
};

} // namespace impression_recapitulatif_remplacement
namespace irr = impression_recapitulatif_remplacement;

// The list starts with types 0, 1, 2, 4, 5, 6 and 12; attestations drop the teacher (bit 0) and
// with signatures gain bits 14 and 15. Weighting adds 3 and 13, the replacement types 8 to 11, the
// room 7. The list with types only gives 0x1077 | 0x0F00 = 0x1F77.
uint16_t ColonnesRecapImp(const TOptionsRecapImp& o)
{
    uint16_t c = !o.Attestations ? 0x1077 : o.Signature ? 0xD076 : 0x1076;
    if (o.Ponderation)
        c |= 0x2008;
    if (o.TypeRemplacement)
        c |= 0x0F00;
    if (o.Salle)
        c |= 0x0080;
    return c;
}

int32_t PoidsColonneRecapImp(uint8_t type)
{
    return type < ColonneRecapImp::Nombre ? irr::Poids[type] : 0;
}

const char* TexteMesureDateRecapImp(bool signature)
{
    return signature ? "Xde 99h99 à 99h99X" : "X99/99 de 99h99 à 99h99X";
}

std::string TitreColonneRecapImp(uint8_t type, int32_t ligne, const TOptionsRecapImp& o)
{
    namespace C = ColonneRecapitulatif;
    static constexpr const char* Ligne1[ColonneRecapImp::Nombre] = {
        "WinAffRecapitulatifRemplacementProfesseur",     "WinAffRecapitulatifRemplacementRemplacement",
        nullptr,
        nullptr,
        "WinAffRecapitulatifRemplacementCoursRemplaces", nullptr,
        nullptr,
        nullptr,
        "WinAffRecapitulatifRemplacementType",          nullptr,
        nullptr,
        nullptr,
        "WinAffRecapitulatifRemplacementTotal",         "WinAffRecapitulatifRemplacementTotalPond",
        "FicImpRecapitulatifRemplacementSignatures",    nullptr};
    static constexpr const char* Ligne2[ColonneRecapImp::Nombre] = {
        nullptr,
        "WinAffRecapitulatifRemplacementDate",
        "WinAffRecapitulatifRemplacementMatiere",
        "WinAffRecapitulatifRemplacementTotalTaux",
        "WinAffRecapitulatifRemplacementMatiere",
        "WinAffRecapitulatifRemplacementProfesseur",
        "WinAffRecapitulatifRemplacementClasse",
        "FicImpRecapitulatifRemplacementSalle",
        "WinAffRecapitulatifRemplacementP1",
        "WinAffRecapitulatifRemplacementP2",
        "WinAffRecapitulatifRemplacementEtab",
        "WinAffRecapitulatifRemplacementAutre",
        nullptr,
        nullptr,
        "FicImpRecapitulatifRemplacementChefEtablissement",
        "FicImpRecapitulatifRemplacementProfesseur"};
    if (type >= ColonneRecapImp::Nombre)
        return {};
    const bool deuxLignes = type == C::Professeur || type == C::Total || type == C::TotalPondere;
    if (type == C::Total && o.Attestations && !o.TypeRemplacement)
        return TraduireCle("FicImpRecapitulatifRemplacementDuree");
    const char* cle = ligne == 1 || deuxLignes ? Ligne1[type] : Ligne2[type];
    return cle != nullptr ? TraduireCle(cle) : std::string();
}

uint8_t FinTitre1RecapImp(uint8_t type, uint16_t colonnes)
{
    namespace C = ColonneRecapitulatif;
    // Unselected types inside the range do not stop the scan. For 0x1F77 the date header ends at
    // type 2, and at 3 once weighting is selected.
    const auto dernier = [colonnes](uint8_t premier, uint8_t fin) {
        uint8_t d = premier;
        for (uint8_t t = premier; t <= fin; ++t)
            if (irr::Choisie(colonnes, t))
                d = t;
        return d;
    };
    switch (type) {
    case C::Professeur:
    case C::Total:
    case C::TotalPondere:
        return type;
    case C::Date:
        return dernier(C::Date, C::Ponderation);
    case C::MatiereRemplacee:
        return dernier(C::MatiereRemplacee, C::Salles);
    // Needs no scan, since ColonnesRecapImp selects the four types together or not at all.
    case C::P1:
        return C::Autre;
    case ColonneRecapImp::SignatureChef:
        return ColonneRecapImp::SignatureProfesseur;
    default:
        return 0xFF;
    }
}

uint8_t PremiereDureeRecapImp(uint16_t colonnes)
{
    return irr::Choisie(colonnes, ColonneRecapitulatif::P1) ? ColonneRecapitulatif::P1 : ColonneRecapitulatif::Total;
}

std::vector<TLigneRecapImp> LignesRecapImp(const TOptionsRecapImp& options, const std::vector<uint32_t>& professeurs,
                                           uint32_t capacite)
{
    namespace G = GenreLigneRecapImp;
    TOptionsRecapImp o = options;
    // Both options belong to attestations; left on, the signature would add a blank after each row
    // of the list.
    if (!o.Attestations)
        o.UnProfesseurParPage = o.Signature = false;
    irr::TConstructeur c(o, capacite);
    if (o.Attestations) {
        for (uint32_t p : professeurs) {
            const irr::TListe un({p});
            ConstruireRecapitulatif(un.Liste, 2, true);
            // A teacher without visible rows gets no attestation, not even a header.
            if (NombreLignesVisiblesRecapitulatif() == 0)
                continue;
            c.Lignes(p);
            // Without signatures, 36 rows used of 40 leave 4 free, fewer than 5, so the page is
            // filled up; 35 used leave 5, and a single blank separates the teachers.
            if (o.UnProfesseurParPage || (c.SurLaPage() != 0 &&
                                          c.FCapacite - c.SurLaPage() < LignesLibresAttestation(o.Signature)))
                c.FinDePage();
            else if (c.SurLaPage() != 0)
                c.Ajouter(G::Blanche);
        }
        // A member is not moved implicitly on return, so without std::move every row would be
        // copied.
        return std::move(c.FLignes);
    }
    const irr::TListe tous(professeurs);
    ConstruireRecapitulatif(tous.Liste, NiveauRecapitulatif(), true);
    c.Lignes(0);
    TLigneRecapImp& t = c.Ajouter(G::Totaux);
    t.Textes[ColonneRecapitulatif::Professeur] = TraduireCle("FicAffRecapitulatifRemplacementTotaux");
    const TTotauxRecapitulatif& s = TotauxRecapitulatif();
    // Same order as the column types from P1 to the weighted total, because the loop writes to P1
    // + k.
    const TypeDuree totaux[6] = {s.P1, s.P2, s.Etab, s.Autre, s.Totale, s.Ponderee};
    for (uint8_t k = 0; k < 6; ++k)
        t.Textes[ColonneRecapitulatif::P1 + k] = TexteDureeRecapitulatif(totaux[k], true);
    return std::move(c.FLignes);
}
