// What fixers and officials say when they offer a job on a base, and what the
// player answers: lines picked at random from a few fixed ones, the job of an
// offer told in the fixer's words, and its deadline and payment. Each writer
// fills the text it is given (at most 255 characters).
#pragma once
#include <string>

constexpr size_t FixerLineLength = 255;

void PickAskForWorkLine(std::string& text);
void PickFixerAcceptLine(std::string& text);
void PickFixerRefuseLine(std::string& text);
// The job of FixerOffers entry 1..40; empty for another entry or kind.
void WriteFixerJobText(std::string& text, int offer);
void WriteDeadlineSentence(std::string& text, int offer);
void WritePaymentSentence(std::string& text, int offer);
void PickReturnForPaymentLine(std::string& text);
void PickDealQuestionLine(std::string& text);
void PickPlayerAcceptLine(std::string& text);
void PickPlayerDeclineLine(std::string& text);
void PickGoodLuckLine(std::string& text);
void PickSecondThoughtsLine(std::string& text);
void PickRefreshMemoryLine(std::string& text);
void PickHurryUpLine(std::string& text);
void PickDismissLine(std::string& text);
void PickPaymentLine(std::string& text);
void WriteThanksLine(std::string& text);
void WriteNoMoreMissionsLine(std::string& text);
void WriteNoCabinsLine(std::string& text);
// The player asks a person whether he is the one of the name key.
void PickIdentityQuestionLine(std::string& text, const std::string& nameKey);
void PickIdentityAnswerLine(std::string& text);
