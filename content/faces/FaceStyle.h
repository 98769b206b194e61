#pragma once

namespace content {

// The two looks of the cards: A, a warm parlour deck of cream paper and serif numerals (A/B
// group 1); B, flat modern tiles with bold sans numerals (group 2).
enum class FaceStyle { A, B };

// Which way an ascending or descending card steps.
enum class CounterDirection { Ascending, Descending };

}  // namespace content
