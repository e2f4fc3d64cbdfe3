#include "model/records/OperationsEleves.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "settings/InfosBase.h"
#include "model/records/WinDivisionGEP.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using E = TEleve;

E* OperationsElevesCourant() { return Article<E>(TableEleve); }

std::string TexteChamp(uint16_t membre, uint16_t largeur)
{
    const E* e = OperationsElevesCourant();
    return e ? LireTexte(e, membre, largeur) : std::string();
}

template <class F>
auto SurEleve(uint32_t eleve, F f) -> decltype(f())
{
    return SurArticle(TableEleve, eleve, decltype(f()){}, [&](void*) { return f(); });
}

std::string TexteDateOperationsEleves(double date) { return date > 0 ? DateToStr(date) : std::string(); }

// The first word of a text, leading blanks skipped.
std::string PremierMot(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return std::string();
    const size_t fin = texte.find(' ', debut);
    return texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

bool ChangerReferenceOperationsEleves(uint8_t variante, uint16_t membre, uint32_t valeur)
{
    return ModifierChamp32(TableEleve, variante, membre, valeur);
}

bool& Conseil()
{
    static bool conseil = false;
    return conseil;
}

// The students whose 32-bit field holds the value, in the order of the index.
bool ParcourirChampOperationsEleves(uint16_t membre, uint32_t valeur, int32_t index, const std::function<bool()>& routine)
{
    return ParcourirChamp32(TableEleve, index, membre, valeur, routine);
}

uint32_t CompterOperationsEleves(const std::function<bool(const std::function<bool()>&)>& parcourir)
{
    uint32_t n = 0;
    parcourir([&] {
        ++n;
        return false;
    });
    return n;
}

} // namespace

bool DrapeauSuppressionEleve() { return Conseil(); }

void InscrireCascadesEleves()
{
    VOK_UNITE_INSCRITE();
    // The students are the extended genre 5 of the resources.
    CrochetsGenresRessources& genres = CrochetsDesGenresRessources();
    genres.NomEleveCourant = NomCompletEleveCourant;
    // A GEP division that goes leaves the students that name it.
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::Eleves, [](uint32_t division) {
        ParcourirElevesDeDivisionGEP(division, [] {
            ModifierNomDivisionGEPEleveCourant("");
            return false;
        });
    });
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::Appartenances, [](uint32_t eleve) {
        while (ParcourirClassesDeEleve(eleve, [] { return true; }))
            if (!RetirerEleveDeSaClasse(eleve, DrapeauSuppressionEleve()))
                break;
        ParcourirPartiesDeEleve(eleve, [] {
            SupprimerRelationRessourceEleveCourante(DrapeauSuppressionEleve(), false);
            return false;
        });
    });
    // A regime, an exit regime or a town that goes moves its students to the placeholder.
    InscrireReferenceRemplacee(TableRegime, RangSuppression::RegimeEleves, 1, ParcourirElevesDeRegime, [] {
        RecreerSansLibelle(TableRegime);
        ModifierRegimeEleveCourant(RegimeSansLibelle());
    });
    InscrireReferenceRemplacee(TableRegimeSortie, RangSuppression::RegimeSortieEleves, 1, ParcourirElevesDeRegimeSortie, [] {
        RecreerSansLibelle(TableRegimeSortie);
        ModifierRegimeSortieEleveCourant(RegimeSortieSansCode());
    });
    InscrireReferenceRemplacee(TableVille, RangSuppression::VilleEleves, 3, ParcourirElevesDeVille,
                               [] { ModifierVilleEleveCourant(VilleSansLibelle()); });
    // A country or a place that goes leaves its students with none.
    InscrireSondeUtilisation(TablePays, BitUtilisationPays::ElevePaysNat, [](uint32_t pays) {
        return ParcourirElevesDePaysNat(pays, [] { return true; });
    });
    InscrireSondeUtilisation(TablePays, BitUtilisationPays::ElevePays, [](uint32_t pays) {
        return ParcourirElevesDePays(pays, [] { return true; });
    });
    InscrireEtapeSuppression(TablePays, RangSuppressionPays::ElevesPaysNat, [](uint32_t pays) {
        ParcourirElevesDePaysNat(pays, [] {
            ModifierPaysNatEleveCourant(PaysSansNom());
            return false;
        });
    });
    InscrireEtapeSuppression(TablePays, RangSuppressionPays::ElevesPays, [](uint32_t pays) {
        ParcourirElevesDePays(pays, [] {
            ModifierPaysEleveCourant(PaysSansNom());
            return false;
        });
    });
    InscrireSondeUtilisation(TableLieu, BitUtilisationLieu::Eleve, [](uint32_t lieu) {
        return ParcourirElevesDeLieu(lieu, [] { return true; });
    });
    InscrireEtapeSuppression(TableLieu, RangSuppressionLieu::Eleves, [](uint32_t lieu) {
        ParcourirElevesDeLieu(lieu, [] {
            ModifierLieuEleveCourant(LieuSansNom());
            return false;
        });
    });
}

// ---- Texts ----

std::string NomEleveCourant() { return TexteChamp(VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom)); }
std::string PrenomEleveCourant() { return TexteChamp(VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom)); }
std::string NomCompletEleveCourant() { return NomEleveCourant() + " " + PrenomEleveCourant(); }
std::string PremierPrenomEleveCourant() { return PremierMot(PrenomEleveCourant()); }
std::string NomPrenomEleveCourant() { return NomEleveCourant() + " " + PremierPrenomEleveCourant(); }
std::string PrenomNomEleveCourant() { return PremierPrenomEleveCourant() + " " + NomEleveCourant(); }
std::string NomFamilleEleve(uint32_t eleve) { return SurEleve(eleve, NomEleveCourant); }
std::string PrenomEleve(uint32_t eleve) { return SurEleve(eleve, PrenomEleveCourant); }
std::string NomEleve(uint32_t eleve) { return SurEleve(eleve, NomCompletEleveCourant); }
std::string PremierPrenomEleve(uint32_t eleve) { return SurEleve(eleve, PremierPrenomEleveCourant); }
std::string NomPrenomEleve(uint32_t eleve) { return SurEleve(eleve, NomPrenomEleveCourant); }
std::string PrenomNomEleve(uint32_t eleve) { return SurEleve(eleve, PrenomNomEleveCourant); }
std::string NumeroNationalEleveCourant() { return TexteChamp(VOK_MEMBRE(E, NumeroNational), VOK_LARGEUR(E, NumeroNational)); }
std::string NumeroDansEtablissementEleveCourant()
{
    return TexteChamp(VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement));
}
std::string DateNaissanceEleveCourante() { return OperationsElevesCourant() ? TexteDateOperationsEleves(OperationsElevesCourant()->Date) : std::string(); }
std::string SexeEleveCourant()
{
    return OperationsElevesCourant() ? TraduireCle(OperationsElevesCourant()->Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM") : std::string();
}
uint8_t SexeEleve(uint32_t eleve)
{
    return SurEleve(eleve, [] { return OperationsElevesCourant()->Sexe; });
}
std::string LibelleRegimeEleveCourant() { return OperationsElevesCourant() ? LibelleLongRegime(OperationsElevesCourant()->Regime) : std::string(); }
std::string LibelleRegimeEleve(uint32_t eleve) { return SurEleve(eleve, LibelleRegimeEleveCourant); }
std::string RedoublantEleveCourant() { return OperationsElevesCourant() ? TexteVraiFaux(OperationsElevesCourant()->Redoublant) : std::string(); }
std::string EmailEleveCourant() { return TexteChamp(VOK_MEMBRE(E, Email), VOK_LARGEUR(E, Email)); }
std::string EmailEleve(uint32_t eleve) { return SurEleve(eleve, EmailEleveCourant); }
std::string DateSortieEtablissementEleveCourante()
{
    return OperationsElevesCourant() ? TexteDateOperationsEleves(OperationsElevesCourant()->DateSortieEtablissement) : std::string();
}
std::string TelephoneEleveCourant() { return TexteChamp(VOK_MEMBRE(E, Telephone), VOK_LARGEUR(E, Telephone)); }
std::string TelephoneEleve(uint32_t eleve) { return SurEleve(eleve, TelephoneEleveCourant); }
std::string AvecSMSEleveCourant() { return OperationsElevesCourant() && OperationsElevesCourant()->AvecSMS ? "OUI" : "NON"; }
std::string Adresse1EleveCourant() { return TexteChamp(VOK_MEMBRE(E, Adresse1), VOK_LARGEUR(E, Adresse1)); }
std::string Adresse2EleveCourant() { return TexteChamp(VOK_MEMBRE(E, Adresse2), VOK_LARGEUR(E, Adresse2)); }
std::string Adresse3EleveCourant() { return TexteChamp(VOK_MEMBRE(E, Adresse3), VOK_LARGEUR(E, Adresse3)); }
std::string Adresse4EleveCourant() { return TexteChamp(VOK_MEMBRE(E, Adresse4), VOK_LARGEUR(E, Adresse4)); }
std::string CodePostalEleveCourant() { return TexteChamp(VOK_MEMBRE(E, CodePostal), VOK_LARGEUR(E, CodePostal)); }
std::string LibelleVilleEleveCourant() { return OperationsElevesCourant() ? NomVille(OperationsElevesCourant()->Ville) : std::string(); }
std::string LibellePaysEleveCourant() { return OperationsElevesCourant() ? paysLieuxGEP::NomPays(OperationsElevesCourant()->Pays) : std::string(); }
std::string EstExtraitEleveCourant() { return OperationsElevesCourant() ? TexteVraiFaux(OperationsElevesCourant()->EstExtrait) : std::string(); }
uint32_t RegimeSortieEleve(uint32_t eleve)
{
    return SurEleve(eleve, [] { return OperationsElevesCourant()->RegimeSortie; });
}

int32_t NumeroDansEtablissementEnEntier(std::string_view numero)
{
    const std::string_view debut = numero.substr(0, 5);
    int32_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(debut.data(), debut.data() + debut.size(), valeur);
    return erreur == std::errc() && fin != debut.data() ? valeur : 0;
}

bool EleveCourantSortiAvant(double date)
{
    const E* e = OperationsElevesCourant();
    if (!e || e->DateSortieEtablissement == 0)
        return false;
    return e->DateSortieEtablissement < (date == 0 ? Today() : date);
}

// ---- Changes ----

bool ModifierLieuEleveCourant(uint32_t lieu)
{
    return (lieu == 0 || paysLieuxGEP::LieuExiste(lieu)) && ChangerReferenceOperationsEleves(0x08, VOK_MEMBRE(E, Lieu), lieu);
}
bool ModifierPaysNatEleveCourant(uint32_t pays)
{
    return (pays == 0 || paysLieuxGEP::PaysExiste(pays)) && ChangerReferenceOperationsEleves(0x0A, VOK_MEMBRE(E, PaysNat), pays);
}
bool ModifierMEFEleveCourant(uint32_t mef)
{
    const auto& existe = CrochetsDesEleves().MEFExiste;
    return (mef == 0 || (existe && existe(mef))) && ChangerReferenceOperationsEleves(0x0E, VOK_MEMBRE(E, MEF), mef);
}
bool ModifierNomDivisionGEPEleveCourant(std::string_view nom)
{
    return (nom.empty() || DivisionGEPDeNom(nom, false) != 0) &&
           AccesEleve::ModifierTexte(0x12, VOK_MEMBRE(E, NomDivisionGEP), VOK_LARGEUR(E, NomDivisionGEP), nom);
}
bool ModifierEleveGEPEleveCourant(uint32_t eleveGEP)
{
    const auto& existe = CrochetsDesEleves().EleveGEPExiste;
    return (eleveGEP == 0 || (existe && existe(eleveGEP))) && ChangerReferenceOperationsEleves(0x14, VOK_MEMBRE(E, EleveGEP), eleveGEP);
}
bool ModifierRegimeEleveCourant(uint32_t regime)
{
    return regime != 0 && RegimeExiste(regime) && ChangerReferenceOperationsEleves(0x18, VOK_MEMBRE(E, Regime), regime);
}
bool ModifierRegimeSortieEleveCourant(uint32_t regime)
{
    return regime != 0 && RegimeSortieExiste(regime) && ChangerReferenceOperationsEleves(0x1A, VOK_MEMBRE(E, RegimeSortie), regime);
}
// A town or a country that does not exist would be left pointing to nothing.
bool ModifierVilleEleveCourant(uint32_t ville)
{
    return (ville == VilleSansLibelle() || VilleExiste(ville)) && ChangerReferenceOperationsEleves(0x2A, VOK_MEMBRE(E, Ville), ville);
}
bool ModifierPaysEleveCourant(uint32_t pays)
{
    return (pays == 0 || paysLieuxGEP::PaysExiste(pays)) && ChangerReferenceOperationsEleves(0x2C, VOK_MEMBRE(E, Pays), pays);
}
bool ModifierNomEleve(uint32_t eleve, std::string_view texte)
{
    return SurEleve(eleve, [&] { return ModifierNomEleveCourant(texte); });
}
bool ModifierPrenomEleve(uint32_t eleve, std::string_view texte)
{
    return SurEleve(eleve, [&] { return ModifierPrenomEleveCourant(texte); });
}
bool ModifierRegimeEleve(uint32_t eleve, uint32_t regime)
{
    return SurEleve(eleve, [&] { return ModifierRegimeEleveCourant(regime); });
}
bool ModifierRegimeSortieEleve(uint32_t eleve, uint32_t regime)
{
    return SurEleve(eleve, [&] { return ModifierRegimeSortieEleveCourant(regime); });
}

bool AjouterEleve() { return AjouterEleveCourant(); }

bool SupprimerEleveCourant(bool conseil)
{
    bool& drapeau = Conseil();
    const bool avant = drapeau;
    drapeau = conseil;
    const bool supprime = SupprimerCourant(TableEleve, true);
    drapeau = avant;
    return supprime;
}

bool SupprimerEleve(uint32_t eleve, bool conseil)
{
    void* h = Handle(TableEleve);
    if (!h || eleve == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, eleve) && SupprimerEleveCourant(conseil);
}

// ---- Walkers ----

bool ParcourirEleves(int32_t index, const std::function<bool()>& routine) { return Parcourir(TableEleve, index, routine); }
uint32_t NombreDEleves() { return NombreEleves(); }

bool ParcourirElevesExtraits(const std::function<bool()>& routine)
{
    return Parcourir(TableEleve, 5, [&] { return OperationsElevesCourant()->EstExtrait != 0 && routine(); });
}

uint32_t NombreDElevesExtraits()
{
    // Extracted students come first in index 5: their count is the rank of the first other one.
    uint32_t n = 0;
    for (uint32_t numero : NumerosDansIndex(TableEleve, 5)) {
        if (!SurEleve(numero, [] { return OperationsElevesCourant()->EstExtrait != 0; }))
            break;
        ++n;
    }
    return n;
}

bool ParcourirElevesDeLieu(uint32_t lieu, const std::function<bool()>& r) { return ParcourirChampOperationsEleves(VOK_MEMBRE(E, Lieu), lieu, 0, r); }
bool ParcourirElevesDePaysNat(uint32_t pays, const std::function<bool()>& r)
{
    return ParcourirChampOperationsEleves(VOK_MEMBRE(E, PaysNat), pays, 0, r);
}
bool ParcourirElevesDeMEF(uint32_t mef, const std::function<bool()>& r) { return ParcourirChampOperationsEleves(VOK_MEMBRE(E, MEF), mef, 0, r); }
bool ParcourirElevesDeRegime(uint32_t regime, const std::function<bool()>& r)
{
    return ParcourirChampOperationsEleves(VOK_MEMBRE(E, Regime), regime, 0, r);
}
uint32_t NombreDElevesDeRegime(uint32_t regime)
{
    return CompterOperationsEleves([&](const std::function<bool()>& r) { return ParcourirElevesDeRegime(regime, r); });
}
bool ParcourirElevesDeRegimeSortie(uint32_t regime, const std::function<bool()>& r)
{
    return ParcourirChampOperationsEleves(VOK_MEMBRE(E, RegimeSortie), regime, 0, r);
}
uint32_t NombreDElevesDeRegimeSortie(uint32_t regime)
{
    return CompterOperationsEleves([&](const std::function<bool()>& r) { return ParcourirElevesDeRegimeSortie(regime, r); });
}
bool ParcourirElevesDeDivisionGEP(uint32_t division, const std::function<bool()>& routine)
{
    if (division == 0)
        return false;
    const std::string nom = NomDivisionGEP(division);
    return Parcourir(TableEleve, 0, [&] {
        return LireTexte(OperationsElevesCourant(), VOK_MEMBRE(E, NomDivisionGEP), VOK_LARGEUR(E, NomDivisionGEP)) == nom && routine();
    });
}
bool ParcourirElevesDeEleveGEP(uint32_t eleveGEP, const std::function<bool()>& routine)
{
    return eleveGEP != 0 && ParcourirValeur(TableEleve, 4, VOK_MEMBRE(E, EleveGEP), eleveGEP, routine);
}
bool ParcourirElevesDeEleveGEPCourant(const std::function<bool()>& routine)
{
    const auto& courant = CrochetsDesEleves().EleveGEPCourant;
    return courant && ParcourirElevesDeEleveGEP(courant(), routine);
}
bool ParcourirElevesDeVille(uint32_t ville, const std::function<bool()>& r) { return ParcourirChampOperationsEleves(VOK_MEMBRE(E, Ville), ville, 3, r); }
bool ParcourirElevesDePays(uint32_t pays, const std::function<bool()>& r) { return ParcourirChampOperationsEleves(VOK_MEMBRE(E, Pays), pays, 3, r); }

namespace {
// The record the table stands on; 0 without it.
uint32_t OperationsElevesCourante(const Table& d)
{
    void* h = Handle(d);
    return h ? XiNumeroCourant(h) : 0;
}
} // namespace

bool ParcourirElevesDeLieuCourant(const std::function<bool()>& r) { return ParcourirElevesDeLieu(OperationsElevesCourante(TableLieu), r); }
bool ParcourirElevesDePaysNatCourant(const std::function<bool()>& r)
{
    return ParcourirElevesDePaysNat(OperationsElevesCourante(TablePays), r);
}
bool ParcourirElevesDeMEFCourant(const std::function<bool()>& r)
{
    const auto& courant = CrochetsDesEleves().MEFCourant;
    return courant && ParcourirElevesDeMEF(courant(), r);
}
uint32_t NombreDElevesDeMEFCourant() { return CompterOperationsEleves(ParcourirElevesDeMEFCourant); }
bool ParcourirElevesDeRegimeCourant(const std::function<bool()>& r)
{
    return ParcourirElevesDeRegime(OperationsElevesCourante(TableRegime), r);
}
bool ParcourirElevesDeRegimeSortieCourant(const std::function<bool()>& r)
{
    return ParcourirElevesDeRegimeSortie(OperationsElevesCourante(TableRegimeSortie), r);
}

namespace {
// The records of the table that at least one student in a class points to, in record-number order.
void ListerDesEleves(const Table& table, TListeCardinaux& liste,
                     bool (*parcourirEleves)(uint32_t, const std::function<bool()>&))
{
    ReinitialiserListeCardinaux(liste);
    Parcourir(table, 0, [&] {
        const uint32_t numero = XiNumeroCourant(Handle(table));
        if (parcourirEleves(numero, [] { return ClasseDeEleveCourant() != 0; }))
            AjouterEnFinDeListe(numero, liste);
        return false;
    });
}
} // namespace

void ListerRegimesDesEleves(TListeCardinaux& liste) { ListerDesEleves(TableRegime, liste, ParcourirElevesDeRegime); }
void ListerRegimesSortieDesEleves(TListeCardinaux& liste)
{
    ListerDesEleves(TableRegimeSortie, liste, ParcourirElevesDeRegimeSortie);
}
bool ParcourirElevesDeDivisionGEPCourante(const std::function<bool()>& r)
{
    return ParcourirElevesDeDivisionGEP(OperationsElevesCourante(TableDivisionGEP), r);
}
bool ParcourirElevesDeVilleCourante(const std::function<bool()>& r)
{
    return ParcourirElevesDeVille(OperationsElevesCourante(TableVille), r);
}
bool ParcourirElevesDePaysCourant(const std::function<bool()>& r) { return ParcourirElevesDePays(OperationsElevesCourante(TablePays), r); }

bool FiltrerListeEleves(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    if (liste.Nombre == 0)
        return true;
    bool retire = false;
    for (uint32_t i = liste.Nombre; i-- > 0;) {
        const uint32_t eleve = liste.Elements[i];
        if (SurEleve(eleve, [&] { return routine(); })) {
            SupprimerDeListeALaPosition(i + 1, liste);
            retire = true;
        }
    }
    return retire;
}

bool AjouterEleveCourantALaListe(TListeCardinaux& liste)
{
    E* e = OperationsElevesCourant();
    if (e && XiNumeroCourant(e) != 0)
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(e), liste);
    return false;
}

bool AjouterRangEleveCourantALaListe(TListeCardinaux& liste)
{
    E* e = OperationsElevesCourant();
    if (e && XiNumeroCourant(e) != 0)
        AjouterDansListeTrieeSansDoublon(XiPositionCourante(e, 3), liste);
    return false;
}

bool AjouterEleveDeEleveGEPCourantALaListe(TListeCardinaux& liste)
{
    ParcourirElevesDeEleveGEPCourant([&] {
        AjouterEleveCourantALaListe(liste);
        return true;
    });
    return false;
}

// ---- Matching of imported students ----

std::string NomEnAscii(std::string_view texte)
{
    std::string ascii;
    for (char16_t c : TChaineUnicode::Utf8ToWide(texte)) {
        switch (c) {
        case u'œ': case u'Œ': ascii += "OE"; break;
        case u'æ': case u'Æ': ascii += "AE"; break;
        case u'ß': ascii += "SS"; break;
        default: ascii += TChaineUnicode::FromWide(std::u16string_view(&c, 1), CodePageUsAscii); break;
        }
    }
    for (char& c : ascii)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return ascii;
}

namespace {

enum class Issue { Trouve, Rien, Homonymes };

std::string TexteOperationsEleves(const E& e, uint16_t membre, uint16_t largeur) { return LireTexte(&e, membre, largeur); }

bool PrenomsEgaux(const E& a, const E& b, int n)
{
    const uint16_t membres[] = {VOK_MEMBRE(E, Prenom), VOK_MEMBRE(E, Prenom2), VOK_MEMBRE(E, Prenom3)};
    for (int i = 0; i < n; ++i)
        if (NomEnAscii(TexteOperationsEleves(a, membres[i], 26)) != NomEnAscii(TexteOperationsEleves(b, membres[i], 26)))
            return false;
    return true;
}

// Walks index 3 from the first student of the name, while `memeNom` holds; `accepter` says whether
// the current student is a candidate and whether to stop there.
void ParcourirNom(std::string_view nom, const std::function<bool(const E&)>& memeNom,
                  const std::function<bool(const E&)>& accepter)
{
    E* e = OperationsElevesCourant();
    if (!e)
        return;
    std::memset(e, 0, sizeof(E));
    PoserTexte(e, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom), nom);
    XiChercher(e, 3);
    for (bool ok = XiResultat > 0; ok && memeNom(*e); ok = XiSuivant(e, 3))
        if (accepter(*e))
            return;
}

Issue RechercheN(const E& r, int n)
{
    const std::string nom = TexteOperationsEleves(r, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom)), prenom = TexteOperationsEleves(r, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom));
    if (ChercherEleveParNomPrenomDate(nom, prenom, r.Date))
        return Issue::Trouve;
    uint32_t trouve = 0;
    const auto accepter = [&](const E& c) {
        if (c.Date == r.Date && PrenomsEgaux(c, r, n))
            trouve = XiNumeroCourant(OperationsElevesCourant());
        return trouve != 0;
    };
    const std::string majuscules = MajusculesLocales(nom), ascii = NomEnAscii(nom);
    ParcourirNom(nom, [&](const E& c) { return MajusculesLocales(TexteOperationsEleves(c, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom))) == majuscules; }, accepter);
    if (trouve == 0)
        ParcourirNom(ascii, [&](const E& c) { return NomEnAscii(TexteOperationsEleves(c, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom))) == ascii; }, accepter);
    return trouve != 0 && Chercher(TableEleve, trouve) ? Issue::Trouve : Issue::Rien;
}

// Candidates over the two passes; the first taken when single or alone, none among homonyms.
Issue RechercheCandidats(const E& r, bool seul, const std::function<bool(const E&)>& candidat)
{
    const std::string nom = TexteOperationsEleves(r, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom));
    const std::string majuscules = MajusculesLocales(nom), ascii = NomEnAscii(nom);
    TListeCardinaux candidats;
    InitialiserListeCardinaux(candidats);
    uint32_t premier = 0;
    const auto accepter = [&](const E& c) {
        if (!candidat(c))
            return false;
        const uint32_t n = XiNumeroCourant(OperationsElevesCourant());
        AjouterDansListeTrieeSansDoublon(n, candidats);
        if (premier == 0)
            premier = n;
        return seul;
    };
    ParcourirNom(nom, [&](const E& c) { return MajusculesLocales(TexteOperationsEleves(c, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom))) == majuscules; }, accepter);
    if (!(seul && premier != 0))
        ParcourirNom(ascii, [&](const E& c) { return NomEnAscii(TexteOperationsEleves(c, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom))) == ascii; }, accepter);
    const uint32_t nombre = candidats.Nombre;
    LibererListeCardinaux(candidats);
    if (premier == 0)
        return Issue::Rien;
    if (seul || nombre == 1)
        return Chercher(TableEleve, premier) ? Issue::Trouve : Issue::Rien;
    return Issue::Homonymes;
}

Issue RechercheH(const E& r, bool seul)
{
    const std::string prenom = PremierMot(NomEnAscii(TexteOperationsEleves(r, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom))));
    return RechercheCandidats(r, seul, [&](const E& c) {
        return c.Date == r.Date && PremierMot(NomEnAscii(TexteOperationsEleves(c, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom)))) == prenom;
    });
}

Issue RechercheP(const E& r, int n, bool seul)
{
    return RechercheCandidats(r, seul, [&](const E& c) { return PrenomsEgaux(c, r, n); });
}

bool DeuxSurTrois(const E& c, const E& r)
{
    int accords = 0;
    accords += NomEnAscii(TexteOperationsEleves(c, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom))) == NomEnAscii(TexteOperationsEleves(r, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom)));
    accords += NomEnAscii(TexteOperationsEleves(c, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom))) == NomEnAscii(TexteOperationsEleves(r, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom)));
    accords += c.Date == r.Date;
    return accords >= 2;
}

} // namespace

bool ChercherEleveCorrespondant(const TEleve& donne, uint32_t criteres, bool seul)
{
    E* e = OperationsElevesCourant();
    if (!e)
        return false;
    // The record given may be the work record, which the searches use.
    const E eleve = donne;
    const auto copie = [&](bool sansDate, bool sansPrenom) {
        E r = eleve;
        if (sansDate)
            r.Date = 0;
        if (sansPrenom)
            PoserTexte(&r, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom), "");
        return r;
    };
    if (criteres & 0x80) {
        const std::string numero = TexteOperationsEleves(eleve, VOK_MEMBRE(E, NumeroNational), VOK_LARGEUR(E, NumeroNational));
        if (!numero.empty() && ChercherTexte(TableEleve, 6, VOK_MEMBRE(E, NumeroNational), VOK_LARGEUR(E, NumeroNational), numero))
            return true;
    }
    if (criteres & 0x100) {
        const std::string numero = TexteOperationsEleves(eleve, VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement));
        if (!numero.empty() &&
            ChercherTexte(TableEleve, 7, VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement), numero) &&
            DeuxSurTrois(*OperationsElevesCourant(), eleve))
            return true;
    }
    struct Etape {
        uint32_t bit;
        std::function<Issue()> chercher;
    };
    const Etape etapes[] = {
        {0x01, [&] { return RechercheN(copie(false, false), 1); }},
        {0x02, [&] { return RechercheH(copie(false, false), seul); }},
        {0x04, [&] { return RechercheN(copie(true, false), 1); }},
        {0x08, [&] { return RechercheN(copie(true, false), 3); }},
        {0x10, [&] { return RechercheN(copie(false, true), 1); }},
        {0x20, [&] { return RechercheP(copie(true, false), 1, seul); }},
        {0x40, [&] { return RechercheP(copie(true, false), 3, seul); }},
    };
    for (const Etape& etape : etapes) {
        if (!(criteres & etape.bit))
            continue;
        const Issue issue = etape.chercher();
        if (issue == Issue::Trouve)
            return true;
        if (issue == Issue::Homonymes)
            return false;
    }
    return false;
}

void ListerProfesseursDeEleveCourant(TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines)
{
    ReinitialiserListeCardinaux(liste);
    void* e = cadre::Handle(TableEleve);
    if (!e || XiNumeroCourant(e) == 0)
        return;
    const uint32_t eleve = XiNumeroCourant(e);
    auto professeurs = [&] {
        const auto* cours = cadre::Article<TCours>(TableDesCours());
        if (!cours || cours->Parente == ParenteCours::Pere)
            return 0;
        ParcourirRessourcesDeGenreDuCoursCourant(
            GenreRessource::Professeur,
            [&](const TVisiteRessource& visite) {
                AjouterDansListeTrieeSansDoublon(visite.Ressource, liste);
                return 0;
            },
            nullptr, semaines, false, false);
        return 0;
    };
    ParcourirClassesDeEleve(eleve, [&] {
        ParcourirCoursDeRessourceParStatuts(GenreRessource::Classe, XiNumeroCourant(cadre::Handle(TableClasse)),
                                            TousStatutsCours, semaines, {}, professeurs);
        return false;
    });
    ParcourirPartiesDeEleve(eleve, [&] {
        ParcourirCoursDeRessourceParStatuts(GenreRessource::Partie,
                                            XiNumeroCourant(cadre::Handle(TablePartieDeClasse)), TousStatutsCours,
                                            semaines, {}, professeurs);
        return false;
    });
}

uint32_t NombreMaximalDeGroupesParEleve()
{
    uint32_t maximum = 0;
    ParcourirEleves(3, [&] {
        maximum = std::max(maximum, NombreDeGroupesDeEleveCourant());
        return false;
    });
    return maximum;
}

void AffecterEleveCourantSelonDivisionGEP()
{
    TEleve* e = OperationsElevesCourant();
    if (!e || XiNumeroCourant(e) == 0)
        return;
    const uint32_t eleve = XiNumeroCourant(e);
    const std::string nom = LireTexte(e, VOK_MEMBRE(E, NomDivisionGEP), VOK_LARGEUR(E, NomDivisionGEP));
    void* d = cadre::Handle(TableDivisionGEP);
    uint32_t division = 0;
    {
        if (!d)
            return;
        XiPositionGuard position(d);
        if (nom.empty() || !ChercherDivisionGEPParNom(false, nom))
            return;
        division = XiNumeroCourant(d);
    }
    uint32_t classe = 0;
    {
        void* c = cadre::Handle(TableClasse);
        XiPositionGuard position(c);
        ParcourirClasses(0, [&] {
            if (static_cast<const TClasse*>(c)->DivisionGEP != division)
                return false;
            classe = XiNumeroCourant(c);
            return true;
        });
    }
    if (classe != 0 && ClasseDeEleve(eleve) == classe)
        return;
    RetirerEleveDeSaClasse(eleve, InfosBase().GestionEleves);
    if (classe != 0)
        AffecterEleveARessource(classe, eleve, 2, false);
}

bool AffecterEleveSansClasseSelonDivisionGEP()
{
    if (!EleveCourantAUneClasse())
        AffecterEleveCourantSelonDivisionGEP();
    return false;
}

void AffecterEleveCourantAuxParties(const TListeCardinaux& parties, bool& echec)
{
    const uint32_t classe = ClasseDeEleveCourant();
    void* e = cadre::Handle(TableEleve);
    if (classe == 0 || !e)
        return;
    const uint32_t eleve = XiNumeroCourant(e);
    for (uint32_t i = 0; i < parties.Nombre; ++i)
        if (ClasseDePartie(parties.Elements[i]) == classe && !AffecterEleveARessource(parties.Elements[i], eleve, 3, false))
            echec = true;
}

