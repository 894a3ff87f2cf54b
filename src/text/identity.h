// The program's English title and notice of authorship: the banner's first
// lines, and what the Windows program's version resource shows. Plain C
// preprocessor text, so that the resource compiler reads it too.
#ifndef YARB2DUNQ_TEXT_IDENTITY_H_
#define YARB2DUNQ_TEXT_IDENTITY_H_

#define YARB2DUNQ_TITLE "YARB to DUNQ List File Convertor"
#define YARB2DUNQ_NOTICE "(c) 2026 The yarb2dunq developers"

#endif  // YARB2DUNQ_TEXT_IDENTITY_H_
