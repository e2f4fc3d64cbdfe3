/*
 * Lets the councils treat participants of different tables alike: a genre picks an entry of one
 * shared registry, holding a table and functions for name, civility and creation from the old
 * stream. The entries must be registered before use; a genre without one has no table, and the
 * lookups and texts then answer false or empty. Texts by number check that the record exists
 * before calling the genre's function, while the "Courant" forms take the number from the table's
 * current record. The reader of the old stream turns each record into a participant through the
 * same registry and notes its new number for later references.
 */
#include "councils/WinParticipantConseil.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Civilites.h"
#include "model/records/Professeurs.h"

#include <array>
#include <cstdio>
#include <cstring>

using namespace cadre;

namespace participants_conseil {
namespace {

// Built at the first call, so a unit may register whatever the order of initialization. Static
// storage starts at zero, so an unregistered genre has null pointers, which the routines below
// test.
std::array<TGenreParticipant, GenreParticipantConseil::Nombre>& Genres()
{
    static std::array<TGenreParticipant, GenreParticipantConseil::Nombre> genres;
    return genres;
}

// A number out of range is read as Autre, which keeps the index within the array. The high bit is
// not removed here: 0x83 would give Autre, so callers that want it read as genre 3 mask it with
// 0x7F first.
const TGenreParticipant& GenreDe(uint8_t genre)
{
    return Genres()[genre < GenreParticipantConseil::Nombre ? genre : GenreParticipantConseil::Autre];
}

std::string NomDeProfesseur(uint32_t professeur) { return NomProfesseur(professeur); }

// The text of a short string of the old stream: its length byte cut to the field.
std::string TexteFlux(const uint8_t* champ, size_t capacite)
{
    // The first byte is the length and the text starts after it. A length of 40 in a field of 16
    // gives 16 characters; without the cut the read would run into the next fields.
    return Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(champ + 1), std::min<size_t>(champ[0], capacite)));
}

} // namespace
} // namespace participants_conseil

using namespace participants_conseil;

// An unknown genre is ignored, and a second registration replaces the first.
void InscrireGenreParticipant(uint8_t genre, const TGenreParticipant& description)
{
    if (genre < GenreParticipantConseil::Nombre)
        Genres()[genre] = description;
}

void InscrireParticipantsConseil()
{
    // Teachers have neither a civility nor a creation from the stream, so both functions are null.
    InscrireGenreParticipant(GenreParticipantConseil::Professeur, {&TableProfesseur, NomDeProfesseur, nullptr, nullptr});
}

// Null for a genre not registered, so the result must be tested before it is dereferenced.
const cadre::Table* TableDeGenreParticipant(uint8_t genre) { return GenreDe(genre).Table; }
uint32_t IdentParticipant(uint8_t genre, uint32_t participant) { return IdentDe(TableDeGenreParticipant(genre), participant); }
uint32_t ParticipantDIdent(uint8_t genre, uint32_t ident) { return NumeroDIdent(TableDeGenreParticipant(genre), ident); }

bool ChercherParticipantParIdent(uint8_t genre, uint32_t ident)
{
    const cadre::Table* t = TableDeGenreParticipant(genre);
    return t && ChercherIdent(*t, ident);
}

bool LireParticipant(uint8_t genre, uint32_t participant)
{
    const cadre::Table* t = TableDeGenreParticipant(genre);
    return t && Chercher(*t, participant);
}

bool ExisteParticipant(uint8_t genre, uint32_t participant) { return Existe(TableDeGenreParticipant(genre), participant); }
bool ExisteParticipantDIdent(uint8_t genre, uint32_t ident) { return ParticipantDIdent(genre, ident) != 0; }

std::string LibelleGenreParticipant(uint8_t genre)
{
    // The high bit is dropped, so 0x83 reads like 3. Unlike GenreDe, an unknown number gives an
    // empty text and not the label of Autre.
    switch (genre & 0x7F) {
    case GenreParticipantConseil::Professeur: return "Professeur";
    case GenreParticipantConseil::President: return "Président";
    case GenreParticipantConseil::Eleve: return "Elève";
    case GenreParticipantConseil::ParentDEleve: return "Parent d'élève";
    case GenreParticipantConseil::Autre: return "Autre participant";
    default: return "";
    }
}

std::string NomDeParticipant(uint8_t genre, uint32_t participant)
{
    const TGenreParticipant& g = GenreDe(genre & 0x7F);
    return g.Nom && ExisteParticipant(genre & 0x7F, participant) ? g.Nom(participant) : "";
}

std::string NomParticipantCourant(uint8_t genre)
{
    const cadre::Table* t = TableDeGenreParticipant(genre & 0x7F);
    // Two things may be absent, the table of the genre and its current record; either one gives an
    // empty text.
    void* h = t ? Handle(*t) : nullptr;
    return h ? NomDeParticipant(genre, XiNumeroCourant(h)) : "";
}

namespace {
std::string CiviliteDe(uint8_t genre, uint32_t participant)
{
    genre &= 0x7F;
    // These two genres show no civility, whatever function their entry holds.
    if (genre == GenreParticipantConseil::Professeur || genre == GenreParticipantConseil::Eleve)
        return "";
    const TGenreParticipant& g = GenreDe(genre);
    return g.Civilite && ExisteParticipant(genre, participant) ? LibelleCivilite(g.Civilite(participant)) : "";
}
} // namespace

std::string CiviliteParticipantCourant(uint8_t genre)
{
    const cadre::Table* t = TableDeGenreParticipant(genre & 0x7F);
    void* h = t ? Handle(*t) : nullptr;
    return h ? CiviliteDe(genre, XiNumeroCourant(h)) : "";
}

std::string CiviliteEtNomDeParticipant(uint8_t genre, uint32_t participant)
{
    // Tested first so that an unknown participant gives an empty text and not a lone space.
    if (!ExisteParticipant(genre & 0x7F, participant))
        return "";
    return CiviliteDe(genre, participant) + " " + NomDeParticipant(genre, participant);
}

std::string TracerParticipantCourant(uint8_t genre, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                     bool recursif, bool idents)
{
    const cadre::Table* t = TableDeGenreParticipant(genre);
    if (genre == GenreParticipantConseil::Professeur || !t)
        return "";
    return TracerCourant(*t, champs, suffixe, recursif, idents, indentation);
}

std::string TracerParticipant(uint8_t genre, uint32_t participant, uint64_t champs, const std::string& suffixe,
                              int32_t indentation, bool recursif, bool idents)
{
    const cadre::Table* t = TableDeGenreParticipant(genre);
    if (t && genre != GenreParticipantConseil::Professeur && Existe(*t, participant))
        return Tracer(*t, participant, champs, suffixe, recursif, idents, indentation);
    char texte[96];
    // The width prints the indentation as spaces. A negative width would pad on the right instead,
    // hence the floor of 0; the buffer cuts the line at 95 bytes.
    std::snprintf(texte, sizeof texte, "%*sParticipantConseil N°%u du genre '%s' inconnu", int(std::max(indentation, 0)),
                  "", unsigned(participant), LibelleGenreParticipant(genre).c_str());
    return suffixe.empty() ? texte : std::string(texte) + " " + suffixe;
}

void LireParticipantsConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, TRangsParticipantsFlux* rangs,
                                   bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    // Records are shorter before version 9.0.0.0.1, as they lack the student number.
    const uint32_t taille = VersionAnterieureA(v, 9, 0, 0, 0, 1) ? TailleParticipantFluxAvant9 : TailleParticipantFlux;
    // The whole block is required before the first record, so a count too large for the stream is
    // met before any participant is created.
    flux.ExigerReste(nombre, taille);
    if (!ajouter) {
        // The bytes are passed over even when nothing is added, so the stream stands at the data
        // that follows; "rangs" stays as it was.
        flux.Sauter(size_t(nombre) * taille);
        return;
    }
    const uint32_t contexteCivilites = ContexteTable(TableCivilite.nom);
    std::array<uint8_t, TailleParticipantFlux> r{};
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(r.data(), taille);
        TParticipantFlux p;
        // The stream numbers its genres in its own way, so each is mapped by hand and any value
        // from 3 up becomes Autre.
        switch (r[0]) {
        case 0: p.Genre = GenreParticipantConseil::President; break;
        case 1: p.Genre = GenreParticipantConseil::Eleve; break;
        case 2: p.Genre = GenreParticipantConseil::ParentDEleve; break;
        default: p.Genre = GenreParticipantConseil::Autre; break;
        }
        uint32_t civilite = octets::GetU32(&r[4]);
        // The translation replaces the stream's civility number by the one in this base. With 0,
        // or a number it cannot translate, the participant gets the placeholder.
        p.Civilite = civilite != 0 && AppliquerTranslation(civilite, contexteCivilites) ? civilite : CiviliteSansLibelle();
        // Length at 8 and text at 9 to 24 for the name, then length at 25 and text at 26 to 41 for
        // the function; the class follows at 44.
        p.Nom = TexteFlux(&r[8], 16);
        p.Fonction = TexteFlux(&r[25], 16);
        p.Classe = octets::GetU32(&r[44]);
        // Offset 48 is filled only by the longer record, so the shorter one gives 0.
        p.Eleve = taille == TailleParticipantFlux ? octets::GetU32(&r[48]) : 0;
        p.Avant8 = VersionAnterieureA(v, 8, 0, 0, 0, 1);
        const TGenreParticipant& g = GenreDe(p.Genre);
        const uint32_t numero = g.CreerDepuisFlux ? g.CreerDepuisFlux(p) : 0;
        // A student delegate whose class is gone is passed over, and so is a genre whose table is not built; any
        // other record that cannot be made stops the load.
        if (numero == 0 && g.CreerDepuisFlux && p.Genre != GenreParticipantConseil::Eleve)
            XiResultat = -2;
        // The rank counts from 1 over all genres, but is noted under the table of its own genre: a
        // parent in third place is rank 3 there, even if it is the first parent. An entry with a
        // creation function must therefore have a table.
        if (numero != 0)
            AjouterTranslation(ContexteTable(g.Table->nom), rang, numero);
        // Pushed even when the number is 0, so the participant of rank n stays n - 1 places after
        // the first one added here.
        if (rangs)
            rangs->push_back({p.Genre, numero});
        // Called after each record, so a failure set above is dealt with before the next one is
        // read.
        ControlerChargement();
    }
}
