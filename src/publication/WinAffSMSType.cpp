/*
 * Keeps the SMS templates of the current base as one sorted vector of rows, each kind's templates
 * under a heading row, and turns the list's commands into calls on the template table. Remplir
 * rebuilds the rows, Extraire marks those that show, and Trier then puts the shown ones first, so
 * a position is an index plus one. The commands change the table and not the rows, which stay as
 * they were until Remplir runs again. A row pointer handed out by a lookup does not outlive the
 * next Remplir and may designate another row after a sort.
 */
#include "publication/WinAffSMSType.h"

#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinEnvoiSMS.h"
#include "publication/WinSMSType.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace winaffsmstype {
namespace {

constexpr int32_t GenreConfirmation = 1, GenreInformation = 3;

// The range test comes before the shift because a kind outside 0 to 7 has no bit in the mask. With
// genres 0b101, kinds 0 and 2 show and kind 1 does not.
bool Montre(uint8_t genres, int32_t genre) { return genre >= 0 && genre < 8 && (genres >> genre & 1) != 0; }

} // namespace
} // namespace winaffsmstype
namespace was = winaffsmstype;

std::string TitreGenreSMS(uint8_t genre)
{
    static constexpr const char* cles[] = {"WinAffSMSTypePourProf", "WinAffSMSTypePourResp", "WinAffSMSTypePourEleve"};
    return genre <= 2 ? TraduireCle(cles[genre]) : "";
}

std::string TitreGenreDestinataire(uint8_t genre)
{
    static constexpr const char* cles[] = {"WinCourrierStructureProfesseurCourt", "WinCourrierStructureResponsableCourt",
                                           "WinCourrierStructureEleveCourt"};
    return genre <= 2 ? TraduireCle(cles[genre]) : "";
}

std::string TitreLongGenreDestinataire(uint8_t genre)
{
    static constexpr const char* cles[] = {"WinCourrierStructureProfesseurLong", "WinCourrierStructureResponsableLong",
                                           "WinCourrierStructureEleveLong"};
    return genre <= 2 ? TraduireCle(cles[genre]) : "";
}

TCompteurCaracteresSMS CompteurCaracteres(std::string_view texte)
{
    TCompteurCaracteresSMS c{TraduireCleFormat("FicAffSMSTypeInfos", {int32_t(LongueurMaxTexteSMS)}), false};
    if (!TWinEnvoiSMS::SansBaliseDeNom(texte))
        return c;
    const uint32_t n = LongueurTexteSMS(texte);
    c.TropLong = n > LongueurMaxTexteSMS;
    // Both subtractions are unsigned, so TropLong picks the one that cannot wrap: with a limit of
    // 100, a text of 103 reports 3 in excess and one of 98 reports 2 left.
    c.Texte += c.TropLong ? TraduireCleFormat("WinAffSMSTypeNCaracteresEnTrop", {int32_t(n - LongueurMaxTexteSMS)})
                          : TraduireCleFormat("WinAffSMSTypeResteNCaracteres", {int32_t(LongueurMaxTexteSMS - n)});
    return c;
}

void TTableAffSMSType::Remplir()
{
    FLignes.clear();
    uint8_t genres = 0;
    for (uint32_t n : cadre::NumerosDansIndex(TableSMSType, 0)) {
        const uint8_t genre = GenreDestinataireSMSType(n);
        FLignes.push_back({true, genre, CategorieSMSType(n), LibelleSMSType(n), n});
        // A kind of 8 or more has no bit in the mask: it gets no heading, and Montre keeps its row
        // hidden.
        if (genre < 8)
            genres |= uint8_t(1u << genre);
    }
    // Only kinds that own a template get a heading, so no title stands over nothing in the table.
    for (int32_t genre = 0; genre < 8; ++genre)
        if (was::Montre(genres, genre))
            FLignes.push_back({true, genre, 0, "", 0});
    Extraire();
}

// The shown flag is the first sort key, hence the new sort at the end. Code that sets SansEleve
// directly must call this for the change to take effect.
void TTableAffSMSType::Extraire()
{
    const std::string nomEleve = TraduireCle("RubriqueCourrierVOKBalisePrenomNomEle");
    for (TAffSMSType& l : FLignes)
        l.EstExtrait = was::Montre(GenresExtraits, l._GenreDestinataire) &&
                       !(SansEleve && l._GenreDestinataire == GenreDestinataire::Responsable && !l.LigneCumul() &&
                         SMSTypeContientRubrique(l.NumeroArticle, nomEleve, GenreDestinataire::Eleve));
    Trier();
}

void TTableAffSMSType::Trier()
{
    // Tuples compare from left to right and false comes before true, which explains the negations:
    // shown rows lead, and a heading precedes the templates of its kind. The record number settles
    // equal labels.
    const auto cle = [](const TAffSMSType& l) {
        return std::make_tuple(!l.EstExtrait, l._GenreDestinataire, !l.LigneCumul(), l._Categorie,
                               MajusculesLocales(l.Libelle), l.NumeroArticle);
    };
    std::stable_sort(FLignes.begin(), FLignes.end(),
                     [&](const TAffSMSType& a, const TAffSMSType& b) { return cle(a) < cle(b); });
}

void TTableAffSMSType::FixerGenres(uint8_t genres)
{
    GenresExtraits = genres;
    Extraire();
}

uint32_t TTableAffSMSType::NombreLignesExtraites() const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TAffSMSType& l) { return l.EstExtrait; }));
}

uint32_t TTableAffSMSType::NombreModelesExtraits() const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(),
                                  [](const TAffSMSType& l) { return l.EstExtrait && !l.LigneCumul(); }));
}

uint32_t TTableAffSMSType::NombreModeles() const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TAffSMSType& l) { return !l.LigneCumul(); }));
}

const TAffSMSType* TTableAffSMSType::ArticleALaPosition(uint32_t position) const
{
    return position >= 1 && position <= FLignes.size() ? &FLignes[position - 1] : nullptr;
}

const TAffSMSType* TTableAffSMSType::ArticleDuModele(uint32_t numero) const
{
    // Headings carry number 0, so a search for 0 must fail instead of finding the first heading.
    const auto it = std::find_if(FLignes.begin(), FLignes.end(),
                                 [&](const TAffSMSType& l) { return numero != 0 && l.NumeroArticle == numero; });
    return it == FLignes.end() ? nullptr : &*it;
}

uint32_t TTableAffSMSType::PositionDuModele(uint32_t numero) const
{
    const TAffSMSType* l = ArticleDuModele(numero);
    return l != nullptr && l->EstExtrait ? uint32_t(l - FLignes.data()) + 1 : 0;
}

bool TTableAffSMSType::SupprimerModele(uint32_t numero)
{
    const TAffSMSType* l = ArticleDuModele(numero);
    if (l == nullptr)
        return false;
    const std::string nom = l->Libelle + " - " + TitreLongGenreDestinataire(uint8_t(l->_GenreDestinataire));
    if (AfficherMessage(true, TraduireCleFormat("WinAffSMSTypeConfirmezSuppression", {nom}), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, was::GenreConfirmation) != ResultatMessage::Oui)
        return false;
    return SupprimerSMSType(numero);
}

void TTableAffSMSType::ChoisirModeleParDefaut()
{
    // Rows are in display order, so with several kinds shown the default of the lowest kind wins.
    ModeleCourant = 0;
    for (const TAffSMSType& l : FLignes)
        if (l.EstExtrait && !l.LigneCumul() && EstDefautSMSType(l.NumeroArticle)) {
            ModeleCourant = l.NumeroArticle;
            return;
        }
}

bool TTableAffSMSType::CreerModele(std::string_view libelle,
                                   const std::function<std::optional<uint8_t>(uint8_t genres)>& choisirGenre)
{
    std::optional<uint8_t> genre;
    // A single bit means one kind shown, and its index is the kind: 0b100 gives 2.
    if (std::has_single_bit(GenresExtraits))
        genre = uint8_t(std::countr_zero(GenresExtraits));
    else if (choisirGenre)
        genre = choisirGenre(GenresExtraits);
    if (!genre || !was::Montre(GenresExtraits, *genre))
        return false;
    // Counted before the creation, since the new template would otherwise count itself.
    const bool premier = NombreSMSTypeDeGenreEtCategorie(*genre, CategorieCourrier::Divers) == 0;
    if (!CreerSMSType(*genre, CategorieCourrier::Divers, libelle)) {
        AfficherMessage(true, TraduireCle("WinAffSMSTypeDejaDansListe"), "", true, 0, BoutonsMessage::OK,
                        was::GenreInformation);
        return false;
    }
    if (premier)
        ModifierEstDefautSMSTypeCourant(true);
    return true;
}

bool TTableAffSMSType::RenommerModele(uint32_t numero, std::string_view libelle)
{
    if (ModifierLibelleSMSType(numero, libelle))
        return true;
    AfficherMessage(true, TraduireCle("WinAffSMSTypeDejaDansListe"), "", true, 0, BoutonsMessage::OK,
                    was::GenreInformation);
    return false;
}

bool TTableAffSMSType::FaireModeleParDefaut(uint32_t numero)
{
    if (!SMSTypeExiste(numero) || EstDefautSMSType(numero) || cadre::ModeConsultation())
        return false;
    // The others are cleared before the chosen one is set; in the other order this pass would
    // clear it again.
    bool non = false;
    ParcourirSMSTypeDeGenreEtCategorie(GenreDestinataireSMSType(numero), CategorieSMSType(numero),
                                       ActionModifierEstDefautSMSType, &non);
    return ModifierEstDefautSMSType(numero, true);
}
