#pragma once

#include <QString>

#include "Findings.h"
#include "TableTexts.h"

// The tables of "Подробно" from what the details found (Findings::links): the minimum cuts by
// their links, and the links ranked by how much they matter, with U were each never to fail
// where the importance is known. `count`: how many minimum cuts there are (C), so that a list
// cut short says so; `between`: "между A и B" where the details are of those nodes; `faces`:
// the links are a typed table's pairs of faces.
//
//   the house, C = 4       -> caption "Минимальные разрезы, по 2 связи (всего 4)", 4 rows
//   a ring of 30, C = 435  -> "Минимальные разрезы, по 2 связи (показаны 20 из 435)"
//   the house's ranked links -> {"1–2 (строка 2)", "2", "50"} first
TableTexts CutsTable(const Findings& found, int d, double count, const QString& between, bool faces,
                     char separator);
TableTexts LinksTable(const Findings& found, char separator);
