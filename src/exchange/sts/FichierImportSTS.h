#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "exchange/sts/ImportExport.h"
#include "exchange/sts/NatureElementXML.h"

// One list of the file and the record it holds; a single record has no list name. Parents: the kinds of the
// records it stands in (none at the top, two for the lists a division or a group holds).
struct TListeImportSTS {
    std::string_view Liste;
    std::string_view Article;
    TGenreArticle Genre;
    TGenreArticle Parents[2];
};

// The element structure of the STS_EDT file and its field names.
class TFichierImportSTS {
public:
    static constexpr std::string_view Racine = "STS_EDT";
    // The schema, in the folder "schema" of the install's data.
    static constexpr std::string_view NomSchema = "sts_edt.xsd";

    static const std::vector<TListeImportSTS>& Listes();
    // A name met at the top or in a grouping element (Parent AR_AUCUN), or inside a record of the kind
    // Parent: its nature and the kind of the list or record it opens.
    static TNatureElement NatureDansArticle(TGenreArticle parent, std::string_view nom, TGenreArticle& genre);
    // A name met inside a list of records of the kind: the record, or a list that these records hold.
    static TNatureElement NatureDansListe(TGenreArticle genreListe, std::string_view nom, TGenreArticle& genre);
    // The number of the article field that a field name fills in a record of the kind; -1 for none.
    static int32_t NumeroChamp(TGenreArticle genre, std::string_view nom);
};
