// Included by no source file of the program.
#ifndef LIB_ORPHAN_H_
#define LIB_ORPHAN_H_

inline int Orphan() { return 0; }

#endif  // LIB_ORPHAN_H_
