#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/base/ErreurStatut.h"

class IPatience;
class TArticleSTSWeb;
class TImportExport;

// The integration into the base of the records that describe the establishment, the school year and the
// nomenclatures of an STS_EDT file, once the reader has filled the exchange tables: the establishment and
// its year go to the base's establishment record, the nomenclatures to their reference and GEP staging
// tables; each record found or made is kept as the article's correspondence.

// An establishment number of the file: 8 characters, digits and capital letters.
bool NumeroEtablissementSTSValide(std::string_view numero);

// What each kind does (none for the kinds integrated elsewhere); the reader calls AvantCreation before it
// adds the UAJ.
TErreurStatut* IntegrerArticleSTS(TArticleSTSWeb& article);
TErreurStatut* AvantCreationArticleSTS(TArticleSTSWeb& article);

// The default school year of a new base (mode 1): the year starts on the last first day of the week on or
// before the date and ends 363 days later.
double DebutSemaineAuPlusTard(double date, int32_t premierJour);

// The road of an STS-Web import as far as it is built: the driver's tables opened, the file read into them,
// then every article of each table not excluded integrated, table by table in the driver's order (the
// tables' own transfer stands in this place once they have it). A transfer warning is reported and the
// import goes on; an error that stops or cancels ends it. None when all went through.
TErreurStatut* ImporterFichierSTS(TImportExport& echange, const std::string& fichier,
                                  std::shared_ptr<IPatience> patience = nullptr);

// Start-up: the kinds' integration given to the article classes.
void InscrireIntegrationSTS();
