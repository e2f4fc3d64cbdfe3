#pragma once

// The service repartition's tables in the DBase export: the services to distribute, their course shares and
// their classes, written by the export's file writers.

void InscrireExportDBaseRepartition();
