// A range of whole numbers to draw from, both ends included.
#pragma once

namespace tumblewick {

class Range {
 public:
  /// Each bound is rounded to the nearest whole number, halves upward.
  explicit Range(double min = 0, double max = 0);

  int get_min() const { return _min; }

  /// Every number is as likely as the next. The range over an empty list, (0, -1), gives 0.
  int getRandomVal() const;

 private:
  int _min;
  int _max;
};

}  // namespace tumblewick
