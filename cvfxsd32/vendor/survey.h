#pragma once

#include "cvfxsd32/common/factory_list.h"
#include "cvfxsd32/framework/members.h"

/// The answer to one question of a survey (VELM.SURVEYITEM).
class FX_API FxVelmSurveyItem : public FxDataObj {
public:
    FxVelmSurveyItem();

    uint16_t SetVelmKwnLabel(const FxString& text) { return StoreText(FXTAG_VELM_KWNLABEL, m_questionLabel, text); }
    const FxString& GetVelmKwnLabel() const { return m_questionLabel; }

    uint16_t SetVelmAswLabel(const FxString& text) { return StoreText(FXTAG_VELM_ASWLABEL, m_answerLabel, text); }
    const FxString& GetVelmAswLabel() const { return m_answerLabel; }

    uint16_t SetVelmAddAsw(const FxString& text) { return StoreText(FXTAG_VELM_ADDASW, m_addedAnswer, text); }
    const FxString& GetVelmAddAsw() const { return m_addedAnswer; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString4 m_questionLabel;
    FxString4 m_answerLabel;
    FxString1000 m_addedAnswer;
};

using FxDynamicArrayVelmSurveyItem = FxFactoryList<FxVelmSurveyItem, &FxDataObjFactory::NewVelmSurveyItem>;

/// The answers to one survey (VELM.SURVEYINFO).
class FX_API FxVelmSurveyInfo : public FxDataObj {
public:
    FxVelmSurveyInfo();

    uint16_t SetVelmSurveyId(const FxString& text) { return StoreText(FXTAG_VELM_SURVEYID, m_surveyId, text); }
    const FxString& GetVelmSurveyId() const { return m_surveyId; }

    FX_LIST_OPERATIONS(SurveyItem, FxVelmSurveyItem, FXTAG_VELM_SURVEYITEM, m_items);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString10 m_surveyId;
    FxDynamicArrayVelmSurveyItem m_items;
};

/// Sends a registered client's answers to a survey (VELM.SURVEYRQ). Its reply is only a status.
class FX_API FxVelmSurveyRq : public FxTransBase {
public:
    FxVelmSurveyRq();

    uint16_t SetVelmRegid(const FxString& text) { return StoreText(FXTAG_VELM_REGID, m_regId, text); }
    const FxString& GetVelmRegid() const { return m_regId; }

    uint16_t SetVelmSurveyInfo(FxVelmSurveyInfo* survey) { return Adopt(FXTAG_VELM_SURVEYINFO, m_survey, survey); }
    FxVelmSurveyInfo* GetVelmSurveyInfo() const { return m_survey; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmSurveyRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_regId;
    FxOwned<FxVelmSurveyInfo> m_survey;
};
