#pragma once
// The grammar of a tie-bar rule's conditions: a condition on the width B is cut at every
// "B" into its non-empty pieces, one or two; each piece is a comparison whose operator
// (">=", "<=", ">", "<", looked for in that order) stands at its start (B op N) or at its
// end (N op B).
#include "MFC/Afx.h"

namespace TieRuleGrammar
{
// The condition's pieces, the empty ones dropped.
void Pieces(const CString& condition, CStringArray& pieces);
// The piece's test of B, as bits (1 greater, 2 less, 4 equal), and its number text. False
// for a piece shorter than three characters, without an operator, or whose first-found
// operator stands inside it.
bool ParsePiece(const CString& piece, int& bits, CString& number);
} // namespace TieRuleGrammar
