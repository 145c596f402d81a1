// Madrel, the hatching tool: inside the triangle of the picked points P1, P2
// and P3 it draws segments parallel to P1-P2 that step toward P3 at equal
// distances or at distances in geometric progression.
#ifndef MADREL_MADREL_DOC_H_
#define MADREL_MADREL_DOC_H_

#include <iterator>
#include <vector>

#include "frame/document.h"
#include "frame/field_list.h"
#include "frame/picked_keys.h"
#include "frame/point2d.h"

class CMadrelDoc : public CDocument {
 public:
  // The most segments one run writes; a larger count is reported, not drawn.
  static constexpr int kMaxCount = 1000000;
  // The keys of P1, P2 and P3 (the later two without a dash).
  static constexpr const char* kPickedKeyNames[] = {"hp1-", "hp2", "hp3"};

  // The keys this tool reads its picked points by.
  static CPickedKeys PickedKeys() { return CPickedKeys({std::begin(kPickedKeyNames), std::end(kPickedKeyNames)}); }

  explicit CMadrelDoc(CToolContext& context) : CDocument(context) {}

  // ReadSelection, ReadOptions, BuildHatching, WriteResult; a rejected
  // count ends the job before anything is written.
  void OnNewDocument() override;

  // Reads the points of kPickedKeyNames ("hp1-", "hp2", "hp3") of the
  // selection file into P1, P2, P3.
  void ReadSelection();
  // Reads the option "/<count>[.<ratio digits>]" into m_count and m_ratio.
  // A count above kMaxCount shows "分割数が多すぎます" with the error icon
  // and stops the job.
  StageResult ReadOptions();
  // Fills m_list1 and m_list2 with the division points from P1 and from P2
  // toward P3.
  void BuildHatching();
  // The division points from `start` toward P3: equal steps when m_ratio is
  // 0 (m_count points, P3 excluded), geometric steps otherwise (m_count + 1
  // points, the last at P3). None for a count of 0 or below.
  std::vector<CPoint2D> DivideToward(const CPoint2D& start) const;
  // Writes one segment per pair of division points.
  void WriteResult();

  CFieldList m_fields;
  std::vector<CPoint2D> m_list1;
  std::vector<CPoint2D> m_list2;
  CPoint2D m_pt1;
  CPoint2D m_pt2;
  CPoint2D m_pt3;
  int m_count = 0;
  // 0 for equal steps, else the factor of each step over the one before.
  double m_ratio = 0.0;
};

#endif  // MADREL_MADREL_DOC_H_
